#pragma once
// TranslationText: gives the text element on its object the font that can draw
// the current language's script — Chinese (simplified, traditional), Cyrillic,
// Japanese and Korean have their own; every other language uses the game's
// display typeface, regular or bold as the text was authored. It works on a
// scene text (TextRenderer) and on a menu text (UI Text) alike, and follows
// every language change.
//
// The seven fonts are shared by every instance of a world, which keeps them:
// each accessor loads its font on first use and again when the loaded one has
// gone.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Font;
class Text;
class TextRenderer;
class World;
}  // namespace engine

namespace game {

class TranslationText : public engine::Component {
 public:
  TranslationText() { SetReceivesFrameCalls(false); }

  // Font resource names (entries of content/fonts.json).
  static constexpr std::string_view kDefaultFont = "LexonGothic SDF";
  static constexpr std::string_view kDefaultBoldFont = "LexonGothicBold SDF";
  static constexpr std::string_view kChineseTraditionalFont = "NotoSansCJKtraditional-Regular";
  static constexpr std::string_view kChineseSimplifiedFont = "NotoSansCJKsimplified-Regular";
  static constexpr std::string_view kCyrillicFont = "PTSerifCyrillic";
  static constexpr std::string_view kJapaneseFont = "SourceHanSerifJapanese";
  static constexpr std::string_view kKoreanFont = "SourceHanSerifKorean";

  /// The font resource name for a language code (exact match) and an authored weight.
  [[nodiscard]] static std::string_view FontNameFor(std::string_view languageCode, bool bold);

  /// The shared font assets, loaded through the world's font table on first use;
  /// nullptr when the world draws no text or the table lacks the name. Valid for the world's life.
  static engine::Font* DefaultFont(engine::World& world);
  static engine::Font* DefaultBoldFont(engine::World& world);
  static engine::Font* ChineseTraditionalFont(engine::World& world);
  static engine::Font* ChineseSimplifiedFont(engine::World& world);
  static engine::Font* CyrillicFont(engine::World& world);
  static engine::Font* JapaneseFont(engine::World& world);
  static engine::Font* KoreanFont(engine::World& world);

  /// Takes the text element of its object, remembers whether it was authored bold,
  /// subscribes to the language change and applies the current language's font.
  void Awake() override;
  void OnDestroy() override;

  /// Whether the text was authored in a bold font (read once, at creation).
  [[nodiscard]] bool IsBold() const { return isBold; }

 private:
  void InitFont();
  [[nodiscard]] std::string AuthoredFont() const;
  void SetFont(std::string_view name);

  engine::Ref<engine::TextRenderer> textMesh;  ///< the scene text, when the object has one
  engine::Ref<engine::Text> uiText;            ///< else the menu text
  bool isBold = false;
  engine::ScopedConnection languageChanged_;
};

}  // namespace game
