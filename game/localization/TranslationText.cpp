#include "game/localization/TranslationText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Text.h"

namespace game {

engine::Ref<engine::Font> TranslationText::defaultFont;
engine::Ref<engine::Font> TranslationText::defaultBoldFont;
engine::Ref<engine::Font> TranslationText::chineseTraditionalFont;
engine::Ref<engine::Font> TranslationText::chineseSimplifiedFont;
engine::Ref<engine::Font> TranslationText::cyrillicFont;
engine::Ref<engine::Font> TranslationText::japaneseFont;
engine::Ref<engine::Font> TranslationText::koreanFont;

namespace {

/// Loads `name` into `cache` when it is empty (never loaded, or its world has gone).
engine::Font* Cached(engine::Ref<engine::Font>& cache, engine::World& world, std::string_view name) {
  if (!cache) {
    auto* render = world.GetSystem<engine::RenderSystem>();
    if (render) cache = render->Text().LoadFont(name);
  }
  return cache.Get();
}

}  // namespace

engine::Font* TranslationText::DefaultFont(engine::World& w) { return Cached(defaultFont, w, kDefaultFont); }
engine::Font* TranslationText::DefaultBoldFont(engine::World& w) { return Cached(defaultBoldFont, w, kDefaultBoldFont); }
engine::Font* TranslationText::ChineseTraditionalFont(engine::World& w) {
  return Cached(chineseTraditionalFont, w, kChineseTraditionalFont);
}
engine::Font* TranslationText::ChineseSimplifiedFont(engine::World& w) {
  return Cached(chineseSimplifiedFont, w, kChineseSimplifiedFont);
}
engine::Font* TranslationText::CyrillicFont(engine::World& w) { return Cached(cyrillicFont, w, kCyrillicFont); }
engine::Font* TranslationText::JapaneseFont(engine::World& w) { return Cached(japaneseFont, w, kJapaneseFont); }
engine::Font* TranslationText::KoreanFont(engine::World& w) { return Cached(koreanFont, w, kKoreanFont); }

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
  const std::pair<std::string_view, engine::Ref<engine::Font>*> caches[] = {
      {kDefaultFont, &defaultFont},     {kDefaultBoldFont, &defaultBoldFont},
      {kChineseTraditionalFont, &chineseTraditionalFont}, {kChineseSimplifiedFont, &chineseSimplifiedFont},
      {kCyrillicFont, &cyrillicFont},   {kJapaneseFont, &japaneseFont}, {kKoreanFont, &koreanFont}};
  for (auto& [fontName, cache] : caches)
    if (fontName == name) Cached(*cache, GetWorld(), name);
  if (textMesh) textMesh->font = std::string(name);
  if (uiText) uiText->SetFont(std::string(name));
}

}  // namespace game
