#pragma once
// TextRenderService: measures and draws text with the fonts of the font table.
// The table (content/fonts.json) maps each font resource name to a font file
// and face: {"fonts": {"Default": {"file": "/usr/share/fonts/...", "face": 0,
// "script": "Latn"}, ...}}. Rendered texts are cached by (font, size, text,
// wrap, line alignment), so text that does not change is rasterised once;
// entries unused for a few seconds are released, the least recently used go
// early when the texts exceed a byte budget, and so are those drawn with a
// font size the font closed to make room for another (at the end of the frame,
// after the batch that may still draw them). A font whose file cannot be
// opened is logged (once per font) and its texts are drawn in another font of
// the same script family (Latin, Cyrillic, CJK), else in "Default".
//
// Screen rectangles are output pixels with the origin at the bottom left.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class Log;
class SpriteBatch;

struct TextStyle {
  std::string font = "Default";  ///< font resource name
  float size = 24;               ///< em size, pixels
  Color color{};                 ///< tint with alpha
  TextAnchor alignment = TextAnchor::UpperLeft;
  float wrapWidth = 0;           ///< pixels; 0 = no wrapping
};

/// A rasterised text: a texture in white, tinted when drawn.
struct TextImage {
  TextureId texture = 0;  ///< 0 for empty text
  IntSize size;           ///< pixels
};

class TextRenderService {
 public:
  /// `device` may be null (nothing drawn, sizes 0); `log` non-owning. Both must outlive the service.
  TextRenderService(RenderDevice* device, Log& log);
  ~TextRenderService();
  TextRenderService(const TextRenderService&) = delete;
  TextRenderService& operator=(const TextRenderService&) = delete;

  /// Reads the font table; false (and a log line) when it is missing or malformed.
  bool LoadFontTable(const std::string& file);
  /// Adds or replaces one entry of the table (tests, tools).
  void MapFont(const std::string& name, std::string file, int faceIndex = 0, std::string script = "Latn");
  [[nodiscard]] bool HasFont(std::string_view name) const;
  /// The names of the font table, sorted (the linter opens each).
  [[nodiscard]] std::vector<std::string> FontNames() const;
  /// The font asset of a resource name (one per name for the run); empty (and a log line once) when unknown.
  Ref<Font> LoadFont(std::string_view name);

  /// Size of a text in pixels at `style` (font, size, wrap width).
  [[nodiscard]] Vector2 Measure(const TextStyle& style, std::string_view text);
  /// Draws a text inside a screen rectangle, placed by the style's alignment, tinted
  /// by its colour. Call between the start of rendering and the present.
  void Draw(const TextStyle& style, std::string_view text, const Rect& screenRect);
  /// The cached image of a text (rendered on first use this way).
  TextImage Rasterise(std::string_view font, int pixelSize, std::string_view text, int wrapWidth, TextLineAlign align);

  /// Where Draw sends its quads (set by the RenderSystem).
  void SetBatch(SpriteBatch* batch) { batch_ = batch; }
  /// Releases cached texts unused for `maxIdleFrames` frames, then, while the cache holds
  /// more than its byte budget, the least recently used of the texts not drawn or measured
  /// in the frame that ends; called once per frame.
  void EndFrame(int maxIdleFrames = 300);
  /// Pixel bytes the cached texts may hold; 0 (the default) follows the output: one screen's
  /// worth, at least kMinTextBytes.
  void SetByteBudget(std::size_t bytes) { budget_ = bytes; }
  [[nodiscard]] std::size_t ByteBudget() const;
  static constexpr std::size_t kMinTextBytes = std::size_t{4} << 20;
  /// Number of cached texts and the bytes of their pixels (tests and stats).
  [[nodiscard]] std::size_t CacheSize() const { return cache_.size(); }
  [[nodiscard]] std::size_t CacheBytes() const { return bytes_; }
  /// Device fonts open now, every size of every font (tests and stats).
  [[nodiscard]] std::size_t OpenFontCount() const;
  /// Texts rasterised since start (a cache miss each).
  [[nodiscard]] std::uint64_t RasterCount() const { return rasterCount_; }

 private:
  struct Entry {
    std::string file;
    int face = 0;
    std::string script;
    bool rightToLeft = false;
  };
  struct Cached {
    TextImage image;
    std::uint64_t lastUsed = 0;
    FontId font = 0;  ///< the device font it was rendered with
    std::size_t bytes = 0;
  };
  void Release(std::unordered_map<std::string, Cached>::iterator it);
  void TrimToBudget();
  /// Lets go of the texts rendered with a device font that was closed.
  void ForgetFont(FontId font);
  Font* FindFont(std::string_view name);
  /// The device font for a font name at a size, or a stand-in's when its file cannot open; 0 when none opens.
  FontId OpenFont(std::string_view name, int pixelSize);
  /// Fonts that may stand in for `font`: those of its script, then of its script family, then "Default".
  [[nodiscard]] std::vector<std::string> StandIns(const Font& font) const;
  RenderDevice* device_;
  Log& log_;
  SpriteBatch* batch_ = nullptr;
  std::unordered_map<std::string, Entry> table_;
  std::unordered_map<std::string, std::unique_ptr<Font>> fonts_;
  std::unordered_map<std::string, Cached> cache_;
  std::vector<TextureId> retired_;  ///< destroyed at the end of the frame
  std::unordered_map<std::string, bool> warned_;
  std::uint64_t frame_ = 0;
  std::uint64_t rasterCount_ = 0;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 0;
};

}  // namespace engine
