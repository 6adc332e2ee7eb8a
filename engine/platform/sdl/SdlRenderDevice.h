#pragma once
// SdlRenderDevice: RenderDevice on SDL_Renderer (accelerated where available,
// software otherwise), SDL2_image for PNG and SDL2_ttf for text.
//
// Implements: output size in pixels (high-DPI aware), textures from files and
// pixels kept rebuildable (Rebuild after a device reset), clip, clear, fill,
// SDL_RenderGeometry batches, present, read-back and PNG capture, fonts with
// script / direction for shaping, text measuring and rendering.
//
// Fonts: each font file face is opened once, however many pixel sizes are in
// use; a FontId is a face at a size, and the face is set to that size before
// it measures or draws. An open face holds its tables and shaping data (a few
// megabytes for a CJK face), so one per size would cost that many times over.
//
// On the software renderer (headless runs, machines without a GPU) batches
// take a faster route with the same picture: unrotated rectangles become
// unscaled blits of cached stretched copies (SdlScaledCache), untinted
// textures without transparency are copied instead of blended, opaque fills
// are plain fills, and rectangles outside the clip are skipped. Textures are
// kept as ARGB8888, the frame's channel order, so SDL's fast blend loop
// applies. Copies over 512 pixels wide or high are held in tiles, built where
// they show or are about to (ahead of a scrolling view): a wide backdrop costs
// what covers the screen, not all of its width. Turned quads of one colour are
// drawn here by SdlQuadRaster, pixel for pixel as SDL's triangles would and
// several times faster; other rotated pieces go to SDL_RenderGeometry, those
// it would draw wrong (huge, far off, magnified, or with corners that coincide)
// first cut to the drawing area (SdlQuadClip).
//
// Occlusion (software renderer): between BeginOcclusion and EndOcclusion the
// fills and batches are recorded; at the end they are walked from the front
// back over the opaque interiors of what is drawn later (SdlCoverage), and
// then drawn in order (SdlOcclusionPass), leaving out quads and fills wholly hidden and cutting
// copies and fills to the parts that still show; copies also leave out their
// fully transparent columns and copy their opaque interior without blending.
// Only pixels that opaque pixels drawn later replace, and blends that change
// nothing, are left out, so the picture is the same as drawing all of it.
//
// A scaled picture (software renderer) is drawn into the top left corner of the
// window's frame and stretched over the frame in place (SdlUpscale) when it
// ends; where that frame is not at hand, into a target texture stretched by SDL.
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/RenderDevice.h"
#include "engine/platform/sdl/SdlOcclusionPass.h"
#include "engine/platform/sdl/SdlQuadClip.h"
#include "engine/platform/sdl/SdlQuadRaster.h"
#include "engine/platform/sdl/SdlQuadRect.h"
#include "engine/platform/sdl/SdlScaledCache.h"
#include "engine/platform/sdl/SdlUpscale.h"

namespace engine {

class SdlRenderDevice : public RenderDevice {
 public:
  /// A renderer for `window`; nullptr with `error` when none can be made.
  static std::unique_ptr<SdlRenderDevice> Create(SDL_Window* window, bool software, bool vsync, std::string& error);
  ~SdlRenderDevice() override;

  [[nodiscard]] IntSize OutputSize() const override;
  [[nodiscard]] std::string Name() const override;
  TextureId LoadTexture(const std::string& file, std::string& error) override;
  TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
  void DestroyTexture(TextureId id) override;
  void ReleasePixels(TextureId id) override;
  [[nodiscard]] bool PixelsLoaded(TextureId id) const override;
  [[nodiscard]] IntSize TextureSize(TextureId id) const override;
  [[nodiscard]] std::size_t TextureCount() const override { return textures_.size(); }
  [[nodiscard]] std::size_t ScaledCopyBytes() const override;
  [[nodiscard]] std::size_t FontFaceCount() const override { return faces_.size(); }
  void SetOpaqueInterior(TextureId id, std::vector<IntRect> rects) override;
  void BeginOcclusion() override;
  void EndOcclusion() override;
  [[nodiscard]] std::int64_t PixelsDrawn() const override { return pixelsLastFrame_; }
  void BeginPrefetch(const IntRect& pixels) override;
  void EndPrefetch() override { prefetching_ = false; }
  void PrefetchWithoutLimit() override;
  bool BeginScaledPicture(float scale) override;
  void EndScaledPicture() override;
  void SetClip(const IntRect* rect) override;
  void Clear(Color color) override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawGeometry(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                    int indexCount) override;
  void Present() override;
  bool ReadPixels(std::vector<std::uint8_t>& rgba, IntSize& size) override;
  bool SavePng(const std::string& file, std::string& error) override;
  FontId OpenFont(const std::string& file, int faceIndex, int pixelSize, std::string& error) override;
  void CloseFont(FontId id) override;
  void SetFontScript(FontId id, std::string_view script, bool rightToLeft) override;
  [[nodiscard]] int FontLineHeight(FontId id) const override;
  [[nodiscard]] IntSize MeasureText(FontId id, std::string_view text, int wrapWidth) override;
  TextureId RenderText(FontId id, std::string_view text, int wrapWidth, TextLineAlign align) override;

  /// Recreates every texture after the renderer lost them (SDL_RENDER_DEVICE_RESET).
  void Rebuild();
  [[nodiscard]] SDL_Renderer* Native() const { return renderer_; }
  /// True on SDL's software renderer.
  [[nodiscard]] bool IsSoftware() const { return software_; }
  /// Turns the software renderer's rectangle copies off (every quad through SDL_RenderGeometry)
  /// or back on; for comparing both routes. Ignored on accelerated renderers.
  void SetRectCopies(bool enabled) { rectCopies_ = enabled && software_; }
  /// Turns leaving out hidden drawing off (everything drawn as it comes) or back on; for
  /// comparing both. Ignored on accelerated renderers.
  void SetOcclusion(bool enabled) { occlusion_ = enabled && software_; }
  /// Turns drawing turned quads here (SdlQuadRaster, the same pixels as SDL's triangles) off
  /// or back on; for comparing both. Ignored on accelerated renderers.
  void SetQuadRaster(bool enabled) { quadRaster_ = enabled && software_; }
  /// Of PixelsDrawn(), those SDL's triangles drew (the slow way: rotated or not yet copied).
  [[nodiscard]] std::int64_t TrianglePixelsDrawn() const { return trianglePixelsLastFrame_; }
  /// One copy drawn: the stretched copy, where it went and how it was tinted.
  struct CopyRecord {
    SDL_Texture* copy = nullptr;  ///< owned by the cache (see ScaledCache)
    SDL_Rect dest{};
    SDL_Color color{};
    bool opaque = false;
  };
  /// Appends every copy drawn from now on to `log` (null: stops); for benchmarks that
  /// redraw a frame's copies the plain way.
  void RecordCopies(std::vector<CopyRecord>* log) { copyLog_ = log; }
  /// The stretched copies held for the software renderer; null on accelerated renderers.
  [[nodiscard]] const SdlScaledCache* ScaledCache() const { return scaled_.get(); }

 private:
  struct Tex {
    SDL_Texture* texture = nullptr;
    std::string file;                  ///< reloaded from here after a reset, or...
    std::vector<std::uint8_t> pixels;  ///< ...rebuilt from these RGBA8 pixels (accelerated renderers only)
    IntSize size;
    std::vector<IntRect> opaque;       ///< rectangles of fully opaque texels
  };
  using Shown = SdlOcclusionPass::Shown;
  SdlRenderDevice(SDL_Window* window, SDL_Renderer* renderer);
  SDL_Texture* Upload(const Tex& t) const;
  /// The texture with its pixels in memory (read again from its file if they were released);
  /// nullptr for an unknown id or a file that no longer loads.
  Tex* Loaded(TextureId id);
  SDL_Texture* UploadSoftware(const Tex& t) const;
  /// One rectangle copy for the software renderer: the top left of a stretched copy at `dest`.
  struct Copy {
    SDL_Texture* texture = nullptr;  ///< null: nothing to draw
    bool opaque = false;
    const std::vector<SdlScaledCache::Extent>* extents = nullptr;  ///< see SdlScaledCache::Hit
    SDL_Rect dest{};
    SDL_Color color{};
  };
  /// `shown` (one per quad) null: every quad drawn whole.
  void DrawQuadsSoftware(const Tex& tex, TextureId texture, const RenderVertex* vertices, int vertexCount,
                         const int* indices, const Shown* shown = nullptr);
  /// `bands` (may be null: all of it) are the rows of the fill that show.
  void FillNow(const Rect& rect, Color color, const SDL_Rect* bands = nullptr, int count = 0);
  /// Builds ahead the stretched copies of a batch's rectangles (nothing is drawn).
  void PrefetchCopies(const Tex& tex, TextureId texture, const RenderVertex* vertices, int vertexCount);
  void GeometryNow(TextureId texture, const RenderVertex* vertices, int vertexCount, const int* indices,
                   int indexCount, const Shown* shown);
  /// The occlusion pass over what was recorded: decide (front to back), then draw (in order).
  void DrawRecorded();
  void ApplyClip(const SDL_Rect& clip);
  [[nodiscard]] SDL_Rect AreaOf(const SDL_Rect& clip) const;
  /// Size of what is drawn into now: the scaled picture, or the output (even while minimised).
  [[nodiscard]] IntSize TargetSize() const;
  /// Adds the pixels of `pixels` within the clip to the frame's count (`triangles`: drawn by SDL's triangles).
  void Count(const SDL_Rect& pixels, bool triangles = false);
  /// A batch on the software renderer without copies: as it is when SDL draws every piece
  /// right (SdlQuadClip::Safe), else with the other pieces cut to the drawing area.
  void DrawTrianglesSoftware(const Tex* tex, const RenderVertex* vertices, int vertexCount, const int* indices,
                             int indexCount, bool quads);
  /// Draws a turned quad of `tex` here, as SDL's triangles would; false (nothing drawn) where
  /// SdlQuadRaster does not apply or the frame is not at hand.
  bool RasterQuad(const Tex& tex, const RenderVertex* corners);
  /// The window's surface the software renderer draws into while no target is set, when it is
  /// one SdlQuadRaster and SdlUpscale work on; null otherwise.
  [[nodiscard]] SDL_Surface* WindowFrame() const;
  /// Hands the pieces in `clipped_` to SDL.
  void DrawClipped(SDL_Texture* texture);
  /// Where copies land now: the output within the clip, and the largest copy worth making.
  struct DrawArea {
    SDL_Rect bounds{};
    std::int64_t maxCopyPixels = 0;
  };
  /// The copies (tiles of a large one) of `rect` that meet the draw area, in `tiles`; false
  /// when the rectangle is to be drawn another way. Empty `tiles`: nothing shows. `shown`
  /// (may be null: all of it) is what the occlusion pass left of the rectangle: only tiles
  /// that meet it are built and drawn.
  bool PlanCopy(TextureId texture, const Tex& tex, const SdlQuadRect& rect, const DrawArea& area,
                const Shown* shown, std::vector<Copy>& tiles);
  /// The parts of a stretched copy of `size` meeting `region` (copy pixels): tiles of a large
  /// copy, the whole of a small one. `use` returns false to stop; false when it did.
  template <typename Use>
  static bool ForTiles(SDL_Point size, const SDL_Rect& region, Use&& use);
  /// True when a stretched copy of `rect` is small enough to make.
  static bool CopySized(const SdlQuadRect& rect, const DrawArea& area);
  /// `solid` (output pixels; may be null) shows only opaque texels of the copy.
  void Blit(const Copy& copy, const SDL_Rect* solid = nullptr);
  /// The rows of `copy` in `bands` only (an unscaled copy, so the same pixels), its `solid`
  /// part copied without blending.
  void BlitBands(const Copy& copy, const SDL_Rect* bands, int count, const SDL_Rect* solid);
  /// The output pixels `to` of a copy (inside its dest), blended or copied; blended parts
  /// leave out the columns of each row group that are fully transparent.
  void CopyPart(const Copy& copy, const SDL_Rect& to, bool blend);
  void CopyPixels(const Copy& copy, const SDL_Rect& to);
  [[nodiscard]] DrawArea CurrentDrawArea() const;
  TextureId AddPixels(int width, int height, const std::uint8_t* rgba, int pitch);
  TextureId AddSurface(SDL_Surface* surface);
  /// One file face, shared by every size open on it; `size`, `script` and `rightToLeft` are
  /// what it is set to now.
  struct Face {
    TTF_Font* font = nullptr;
    std::vector<std::uint8_t> bytes;  ///< the file's patched bytes the font reads, when it was patched
    int users = 0;
    int size = 0;
    std::string script;
    bool rightToLeft = false;
  };
  struct SizedFont {
    std::string face;  ///< key in faces_
    int pixelSize = 0;
    std::string script;
    bool rightToLeft = false;
  };
  /// The face of a font id, set to the id's size and script; null when unknown or the size cannot be set.
  [[nodiscard]] TTF_Font* FindFont(FontId id) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unordered_map<TextureId, Tex> textures_;
  std::unordered_map<FontId, SizedFont> fonts_;
  /// Measuring (const) sets a face's size too, so the faces' current settings are mutable.
  mutable std::unordered_map<std::string, Face> faces_;
  bool software_ = false;
  bool rectCopies_ = false;
  std::unique_ptr<SdlScaledCache> scaled_;  ///< software renderer only
  SdlQuadClip::Output clipped_;             ///< pieces cut for the software renderer, reused
  SDL_Rect clip_{};                         ///< current clip; w < 0 while none is set
  bool occlusion_ = false;                  ///< software renderer: leave out hidden drawing
  bool quadRaster_ = false;                 ///< software renderer: turned quads drawn by SdlQuadRaster
  bool recording_ = false;                  ///< between BeginOcclusion and EndOcclusion
  bool prefetching_ = false;                ///< between BeginPrefetch and EndPrefetch
  SdlOcclusionPass pass_;
  std::vector<RenderVertex> filteredVertices_;  ///< the quads of a batch that show, reused
  std::vector<int> filteredIndices_;
  std::vector<Copy> tiles_;  ///< PlanCopy's answer, reused
  SDL_Rect prefetchArea_{};  ///< between BeginPrefetch and EndPrefetch: output pixels about to show
  std::vector<CopyRecord>* copyLog_ = nullptr;
  SDL_Texture* picture_ = nullptr;  ///< the scaled picture's target, kept while its size holds
  IntSize pictureSize_;
  bool inPicture_ = false;
  bool inCorner_ = false;  ///< the scaled picture is drawn in the window frame's top left corner
  SdlUpscale upscale_;
  std::int64_t pixelsThisFrame_ = 0, pixelsLastFrame_ = 0;
  std::int64_t trianglePixelsThisFrame_ = 0, trianglePixelsLastFrame_ = 0;
  TextureId nextTexture_ = 1;
  FontId nextFont_ = 1;
};

}  // namespace engine
