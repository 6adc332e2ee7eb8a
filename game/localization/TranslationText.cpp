#include "game/localization/TranslationText.h"

#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceRegistry.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

/// The font names in the order of Fonts::loaded.
constexpr std::string_view kFontNames[] = {
    TranslationText::kDefaultFont,  TranslationText::kDefaultBoldFont, TranslationText::kChineseTraditionalFont,
    TranslationText::kChineseSimplifiedFont, TranslationText::kCyrillicFont, TranslationText::kJapaneseFont,
    TranslationText::kKoreanFont};

/// The fonts a world has loaded for its texts.
struct Fonts {
  engine::Ref<engine::Font> loaded[std::size(kFontNames)];
};

/// Font `name` of `world`, loaded through its font table when not loaded yet (or gone);
/// nullptr for a name that is not one of the seven.
engine::Font* Cached(engine::World& world, std::string_view name) {
  Fonts& fonts = engine::InstanceRegistry::Of(world).Value<Fonts>();
  for (std::size_t i = 0; i < std::size(kFontNames); ++i) {
    if (kFontNames[i] != name) continue;
    engine::Ref<engine::Font>& cache = fonts.loaded[i];
    if (!cache)
      if (auto* render = world.GetSystem<engine::RenderSystem>()) cache = render->Text().LoadFont(name);
    return cache.Get();
  }
  return nullptr;
}

}  // namespace

engine::Font* TranslationText::DefaultFont(engine::World& w) { return Cached(w, kDefaultFont); }
engine::Font* TranslationText::DefaultBoldFont(engine::World& w) { return Cached(w, kDefaultBoldFont); }
engine::Font* TranslationText::ChineseTraditionalFont(engine::World& w) { return Cached(w, kChineseTraditionalFont); }
engine::Font* TranslationText::ChineseSimplifiedFont(engine::World& w) { return Cached(w, kChineseSimplifiedFont); }
engine::Font* TranslationText::CyrillicFont(engine::World& w) { return Cached(w, kCyrillicFont); }
engine::Font* TranslationText::JapaneseFont(engine::World& w) { return Cached(w, kJapaneseFont); }
engine::Font* TranslationText::KoreanFont(engine::World& w) { return Cached(w, kKoreanFont); }

std::string_view TranslationText::FontNameFor(std::string_view code, bool bold) {
  if (code == "zh-CN") return kChineseSimplifiedFont;
  if (code == "zh-TW") return kChineseTraditionalFont;
  if (code == "uk" || code == "ru") return kCyrillicFont;
  if (code == "ja") return kJapaneseFont;
  if (code == "ko") return kKoreanFont;
  return bold ? kDefaultBoldFont : kDefaultFont;
}

void TranslationText::Awake() {
  textMesh = GetGameObject().GetComponent<engine::TextRenderer>();
  if (!textMesh) uiText = GetGameObject().GetComponent<engine::Text>();
  isBold = AuthoredFont().find("Bold") != std::string::npos;
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { InitFont(); });
  InitFont();
}

void TranslationText::OnDestroy() { languageChanged_.Disconnect(); }

std::string TranslationText::AuthoredFont() const {
  if (textMesh) return textMesh->font;
  if (uiText) return uiText->GetFont();
  return {};
}

void TranslationText::InitFont() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  const std::string code = loc ? loc->GetCurrentLanguageCode() : std::string();
  SetFont(FontNameFor(code, isBold));
}

void TranslationText::SetFont(std::string_view name) {
  // Texts name their font by resource name; loading the shared asset as well keeps the
  // font open for the rest of the run, as the accessors promise.
  Cached(GetWorld(), name);
  if (textMesh) textMesh->font = std::string(name);
  if (uiText) uiText->SetFont(std::string(name));
}

}  // namespace game
