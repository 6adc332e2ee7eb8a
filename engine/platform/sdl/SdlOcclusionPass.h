#pragma once
// SdlOcclusionPass: the software renderer's record of one camera's fills and
// batches, and what of each piece (a fill, a quad, or a batch of other
// triangles) shows once everything drawn after it is in place. Decide walks
// the pieces from the front back over the opaque pixels of later pieces
// (SdlCoverage): a piece wholly covered is hidden; a copy or a fill is cut to
// the parts that still show. The device then draws the record in order.
//
// Also the pixel arithmetic the device shares with it: which whole pixels a
// drawing may touch, and which it surely fills.
#include <SDL.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/platform/RenderDevice.h"
#include "engine/platform/sdl/SdlCoverage.h"

namespace engine {

class SdlOcclusionPass {
 public:
  /// What the pass decided for one piece: left out, drawn whole, or (copies and fills)
  /// drawn in the parts [firstBand, firstBand + bands).
  struct Shown {
    SDL_Rect area{};  ///< pixels it may write (within its clip)
    bool hidden = false;
    int firstBand = 0, bands = -1;  ///< bands < 0: whole
    SDL_Rect solid{};  ///< output pixels showing only opaque texels (copies)
  };
  /// One recorded fill or batch.
  struct Recorded {
    SDL_Rect clip{0, 0, -1, -1};  ///< w < 0: none
    TextureId texture = 0;
    bool fill = false;
    Rect rect;
    Color color;
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  ///< indexCount < 0: no indices
    bool quads = false;
    int firstShown = 0, shownCount = 0;
  };
  /// A texture's size and opaque rectangles; false when the id is unknown.
  using TextureInfo = std::function<bool(TextureId, IntSize&, const std::vector<IntRect>*&)>;

  void Clear();
  [[nodiscard]] bool Empty() const { return recorded_.empty(); }
  void RecordFill(const SDL_Rect& clip, const Rect& rect, Color color);
  void RecordGeometry(const SDL_Rect& clip, TextureId texture, const RenderVertex* vertices, int vertexCount,
                      const int* indices, int indexCount);
  /// Decides every piece on an output of `target` pixels.
  void Decide(IntSize target, const TextureInfo& info);

  [[nodiscard]] const std::vector<Recorded>& Records() const { return recorded_; }
  [[nodiscard]] const Shown* ShownOf(const Recorded& r) const { return shown_.data() + r.firstShown; }
  [[nodiscard]] const SDL_Rect* Bands(const Shown& s) const { return s.bands < 0 ? nullptr : bands_.data() + s.firstBand; }
  [[nodiscard]] const RenderVertex* Vertices(const Recorded& r) const { return vertices_.data() + r.firstVertex; }
  [[nodiscard]] const int* Indices(const Recorded& r) const {
    return r.indexCount < 0 ? nullptr : indices_.data() + r.firstIndex;
  }

  // --- pixel arithmetic ------------------------------------------------
  /// Intersection of two rectangles; empty (0 x 0) when they do not meet.
  static SDL_Rect Meet(const SDL_Rect& a, const SDL_Rect& b);
  /// The whole pixels around floating-point edges, a pixel wider at each side (what may be touched).
  static SDL_Rect Around(float x0, float y0, float x1, float y1);
  /// The whole pixels surely inside floating-point edges, a pixel narrower at each side.
  static SDL_Rect Inside(float x0, float y0, float x1, float y1);
  /// Pixels the vertices may touch, within `area`; all of `area` for vertices far off or not numbers.
  static SDL_Rect PixelBox(const RenderVertex* v, int count, const SDL_Rect& area);
  /// True when the batch is whole quads indexed 0 1 2, 0 2 3 each (as SpriteBatch emits them).
  static bool IsQuadList(int vertexCount, const int* indices, int indexCount);

 private:
  /// Appends the pieces of a record and their opaque pixels.
  void Describe(Recorded& r, const SDL_Rect& area, const TextureInfo& info);
  void AddPiece(const SDL_Rect& pixels, const SDL_Rect& area, bool cuttable);
  void AddOpaque(const SDL_Rect& pixels, const SDL_Rect& area);

  std::vector<Recorded> recorded_;
  std::vector<RenderVertex> vertices_;
  std::vector<int> indices_;
  std::vector<Shown> shown_;
  std::vector<SDL_Rect> bands_;
  std::vector<SDL_Rect> scratch_;
  /// Opaque pixels of each Shown, same index order: [begin, end) in opaque_.
  std::vector<std::pair<int, int>> opaqueSpans_;
  std::vector<SDL_Rect> opaque_;
  SdlCoverage coverage_;
};

}  // namespace engine
