#pragma once
// RenderDevice: the drawing half of a backend. Everything is in output pixels
// with the origin at the top left; textures and fonts are small integer ids
// owned by the device. A backend keeps what it needs to rebuild its textures,
// so ids stay valid across a render-device reset (RenderReset event).
//
// What a device implements: output size, textures (PNG files and RGBA
// pixels), clip rectangle, clear / fill, textured triangle lists, present,
// read-back and PNG capture, fonts (open, measure, render to a texture); and,
// optionally, leaving out what opaque drawing in front hides.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using TextureId = std::uint32_t;  ///< 0 = no texture (solid colour)
using FontId = std::uint32_t;     ///< 0 = no font

struct IntSize {
  int width = 0, height = 0;
  constexpr bool operator==(const IntSize&) const = default;
};

/// Pixel rectangle, origin top left.
struct IntRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const IntRect&) const = default;
};

/// One vertex of a textured triangle: position in output pixels (top left origin),
/// a modulating colour (0..255, straight alpha) and texture coordinates 0..1.
/// Laid out like the SDL vertex so a batch is handed over without copying.
struct RenderVertex {
  float x = 0, y = 0;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  float u = 0, v = 0;
};

/// Horizontal alignment of the lines of a wrapped text.
enum class TextLineAlign : std::uint8_t { Left, Center, Right };

class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// Size of the drawing surface in pixels (0 x 0 while the window is minimised).
  [[nodiscard]] virtual IntSize OutputSize() const = 0;
  /// Name of the renderer in use ("software", "opengl", ...), for logs.
  [[nodiscard]] virtual std::string Name() const = 0;

  /// Loads a PNG (or any image the backend reads); 0 with `error` on failure.
  virtual TextureId LoadTexture(const std::string& file, std::string& error) = 0;
  /// A texture from RGBA8 pixels, rows top to bottom (`pixels` is copied).
  virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
  virtual void DestroyTexture(TextureId id) = 0;
  [[nodiscard]] virtual IntSize TextureSize(TextureId id) const = 0;
  /// Frees the pixels of a texture loaded from a file while keeping its id, size and
  /// opaque interior; the file is read again when the texture is next drawn. Textures made
  /// from pixels are kept. Does nothing where the backend cannot reload.
  virtual void ReleasePixels(TextureId /*id*/) {}
  /// False while a texture's pixels are released (true for unknown ids: nothing to reload).
  [[nodiscard]] virtual bool PixelsLoaded(TextureId /*id*/) const { return true; }
  /// Textures alive now, and bytes of pixels held by stretched copies (0 where none are kept); for stats.
  [[nodiscard]] virtual std::size_t TextureCount() const { return 0; }
  [[nodiscard]] virtual std::size_t ScaledCopyBytes() const { return 0; }
  /// Font file faces held open now (several sizes may share one); for stats.
  [[nodiscard]] virtual std::size_t FontFaceCount() const { return 0; }

  /// Rectangles of a texture whose pixels are all fully opaque (texture pixels, origin top
  /// left): a backend that draws on the CPU leaves out what they hide. Ignored elsewhere.
  virtual void SetOpaqueInterior(TextureId /*id*/, std::vector<IntRect> /*rects*/) {}
  /// Drawing between these two calls may be held back and drawn at the end, leaving out
  /// what later opaque drawing hides; the picture is the same. Backends on a GPU draw at once.
  virtual void BeginOcclusion() {}
  virtual void EndOcclusion() {}
  /// Batches between these two calls are not drawn: they are scenery about to come into view
  /// within `pixels` (output pixels, origin top left), whose preparation (stretched copies on
  /// the CPU) a backend may do ahead, within a share of each frame. Ignored where nothing is prepared.
  virtual void BeginPrefetch(const IntRect& /*pixels*/) {}
  virtual void EndPrefetch() {}
  /// This frame's prefetching has no per-frame share (a new scene's first view, shown
  /// behind its opening): a backend prepares all it is handed at once.
  virtual void PrefetchWithoutLimit() {}
  /// Drawing from here to EndScaledPicture goes to an intermediate picture `scale` (0..1)
  /// times the output's size, whose size OutputSize() then reports; EndScaledPicture
  /// stretches it over the whole output with filtering. False (nothing changes) where the
  /// backend draws at full size only or `scale` is not below 1.
  virtual bool BeginScaledPicture(float /*scale*/) { return false; }
  virtual void EndScaledPicture() {}
  /// Pixels written in the last presented frame, all draws summed (0 where not counted); for stats.
  [[nodiscard]] virtual std::int64_t PixelsDrawn() const { return 0; }

  /// Restricts drawing to a rectangle; nullptr draws everywhere.
  virtual void SetClip(const IntRect* rect) = 0;
  /// Fills the whole surface (ignores the clip).
  virtual void Clear(Color color) = 0;
  /// Fills a rectangle, blending by the colour's alpha.
  virtual void FillRect(const Rect& rect, Color color) = 0;
  /// Draws an indexed triangle list (no indices: every 3 vertices), alpha-blended.
  virtual void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount,
                            const int* indices, int indexCount) = 0;
  /// Shows the frame.
  virtual void Present() = 0;

  /// Reads the current drawing surface as RGBA8 rows, top to bottom.
  virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, IntSize& size) = 0;
  /// Writes the current drawing surface to a PNG file.
  virtual bool SavePng(const std::string& file, std::string& error) = 0;

  /// Opens a font file face at an em size in pixels; 0 with `error` on failure.
  virtual FontId OpenFont(const std::string& file, int faceIndex, int pixelSize, std::string& error) = 0;
  virtual void CloseFont(FontId id) = 0;
  /// Selects the shaping script (ISO 15924, e.g. "Latn", "Cyrl", "Hani") and
  /// right-to-left direction; harmless where the backend cannot shape.
  virtual void SetFontScript(FontId id, std::string_view script, bool rightToLeft) = 0;
  /// Line height of a font in pixels.
  [[nodiscard]] virtual int FontLineHeight(FontId id) const = 0;
  /// Size in pixels of a UTF-8 text; wrapWidth > 0 wraps lines at that width.
  [[nodiscard]] virtual IntSize MeasureText(FontId id, std::string_view text, int wrapWidth) = 0;
  /// Renders a UTF-8 text in white (tinted by the vertex colour when drawn) into a new
  /// texture; 0 for empty text or on failure. The caller destroys it.
  virtual TextureId RenderText(FontId id, std::string_view text, int wrapWidth, TextLineAlign align) = 0;

  /// Reads as expired once the device is gone (textures owned elsewhere check it).
  [[nodiscard]] std::weak_ptr<void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine
