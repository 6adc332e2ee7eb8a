/*
 * Holds back a run of drawing and works out which parts of it later opaque drawing hides. The
 * Record calls copy fills and triangle lists in drawing order; Decide then splits each into
 * pieces, notes their opaque areas, and walks the pieces from last to first against a coverage
 * map. A piece ends up hidden, shown whole, or cut to bands. Estimates lean to the side of drawing
 * too much: a piece's area is rounded outwards, while the opaque area of a fill is rounded
 * inwards. Records refer to shared arrays by position, so those arrays are cleared together.
 */
#include "engine/platform/sdl/SdlOcclusionPass.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/SdlQuadRect.h"

namespace engine {

SDL_Rect SdlOcclusionPass::Meet(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{};
}

// Rounds outwards with a pixel to spare on each side: 2.3 to 5.6 becomes the pixels from 1 up to
// but not including 7, a width of 6.
SDL_Rect SdlOcclusionPass::Around(float x0, float y0, float x1, float y1) {
  const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
  return {l, t, static_cast<int>(std::ceil(x1)) + 1 - l, static_cast<int>(std::ceil(y1)) + 1 - t};
}

// Rounds inwards with a pixel to spare: 2.3 to 9.6 leaves the pixels 4 to 7, a width of 4. A span
// too small for that gets width 0, which AddOpaque drops.
SDL_Rect SdlOcclusionPass::Inside(float x0, float y0, float x1, float y1) {
  const int l = static_cast<int>(std::ceil(x0)) + 1, t = static_cast<int>(std::ceil(y0)) + 1;
  return {l, t, std::max(0, static_cast<int>(std::floor(x1)) - 1 - l), std::max(0, static_cast<int>(std::floor(y1)) - 1 - t)};
}

SDL_Rect SdlOcclusionPass::PixelBox(const RenderVertex* v, int count, const SDL_Rect& area) {
  constexpr float kFar = 1 << 24;
  float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
  for (int i = 0; i < count; ++i) {
    // Written as a negated comparison so that NaN fails it too. Such a shape is taken to touch the
    // whole area, which also avoids converting a huge float to int.
    if (!(std::fabs(v[i].x) <= kFar) || !(std::fabs(v[i].y) <= kFar)) return area;
    x0 = std::min(x0, v[i].x);
    y0 = std::min(y0, v[i].y);
    x1 = std::max(x1, v[i].x);
    y1 = std::max(y1, v[i].y);
  }
  return count > 0 ? Meet(Around(x0, y0, x1, y1), area) : SDL_Rect{};
}

bool SdlOcclusionPass::IsQuadList(int vertexCount, const int* indices, int indexCount) {
  if (!indices || vertexCount <= 0 || vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
  // Each quad is two triangles sharing the corners 0 and 2, so the second quad must read 4, 5, 6,
  // 4, 6, 7. Any other order makes the list one uncut piece.
  static constexpr int kPattern[6] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < indexCount; ++i)
    if (indices[i] != i / 6 * 4 + kPattern[i % 6]) return false;
  return true;
}

void SdlOcclusionPass::Clear() {
  recorded_.clear();
  vertices_.clear();
  indices_.clear();
}

void SdlOcclusionPass::RecordFill(const SDL_Rect& clip, const Rect& rect, Color color) {
  Recorded r;
  r.clip = clip;
  r.fill = true;
  r.rect = rect;
  r.color = color;
  recorded_.push_back(r);
}

void SdlOcclusionPass::RecordGeometry(const SDL_Rect& clip, TextureId texture, const RenderVertex* vertices,
                                      int vertexCount, const int* indices, int indexCount) {
  if (!vertices || vertexCount <= 0) return;
  Recorded r;
  r.clip = clip;
  r.texture = texture;
  // A position, not a pointer, because vertices_ may move its storage as later records are added.
  r.firstVertex = static_cast<int>(vertices_.size());
  r.vertexCount = vertexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  r.firstIndex = static_cast<int>(indices_.size());
  // -1 marks a list without indices, as distinct from an indexed list with none in it.
  r.indexCount = indices ? indexCount : -1;
  if (indices) indices_.insert(indices_.end(), indices, indices + std::max(indexCount, 0));
  recorded_.push_back(r);
}

void SdlOcclusionPass::AddPiece(const SDL_Rect& pixels, const SDL_Rect& area, bool cuttable) {
  Shown s;
  s.area = Meet(pixels, area);
  s.bands = cuttable ? 0 : -1;  // 0 until decided: may be cut
  shown_.push_back(s);
  // Starts as an empty range at the end of opaque_, and AddOpaque extends the last range. A piece
  // must therefore be added before its opaque parts, and opaqueSpans_ stays parallel to shown_.
  opaqueSpans_.emplace_back(static_cast<int>(opaque_.size()), static_cast<int>(opaque_.size()));
}

void SdlOcclusionPass::AddOpaque(const SDL_Rect& pixels, const SDL_Rect& area) {
  const SDL_Rect inside = Meet(pixels, area);
  if (inside.w <= 0 || inside.h <= 0) return;
  opaque_.push_back(inside);
  opaqueSpans_.back().second = static_cast<int>(opaque_.size());
}

void SdlOcclusionPass::Describe(Recorded& r, const SDL_Rect& area, const TextureInfo& info) {
  r.firstShown = static_cast<int>(shown_.size());
  r.shownCount = 1;
  if (r.fill) {
    const Rect& f = r.rect;
    constexpr float kFar = 1 << 24;
    const bool whole = f.width >= 1 && f.height >= 1 && std::fabs(f.x) < kFar && std::fabs(f.y) < kFar &&
                       f.width < kFar && f.height < kFar;
    AddPiece(Around(f.x, f.y, f.xMax(), f.yMax()), area, whole);  // a fill of whole pixels may be cut
    // Opaque means an alpha that rounds to 255, so 0.999 counts and 0.99 does not.
    if (r.color.a * 255.0f + 0.5f >= 255.0f) AddOpaque(Inside(f.x, f.y, f.xMax(), f.yMax()), area);
    return;
  }
  IntSize size;
  const std::vector<IntRect>* opaque = nullptr;
  const bool textured = r.texture && info(r.texture, size, opaque);
  const RenderVertex* v = Vertices(r);
  r.quads = IsQuadList(r.vertexCount, Indices(r), std::max(r.indexCount, 0));
  if (!r.quads) {
    AddPiece(PixelBox(v, r.vertexCount, area), area, false);
    return;
  }
  r.shownCount = r.vertexCount / 4;
  for (int q = 0; q < r.shownCount; ++q) {
    SdlQuadRect rect;
    if (!textured || !SdlQuadRect::From(v + 4 * q, size, rect)) {
      // A quad that is untextured or not accepted as a rectangle can be hidden, but it is never
      // cut and hides nothing itself.
      AddPiece(PixelBox(v + 4 * q, 4, area), area, false);
      continue;
    }
    const SDL_Rect dest = rect.PixelDest();
    AddPiece({dest.x - 1, dest.y - 1, dest.w + 2, dest.h + 2}, area, true);
    // Any transparency in the tint lets what is behind show through, even where the texture is
    // opaque.
    if (rect.color.a != 255 || !opaque) continue;
    for (const IntRect& o : *opaque) AddOpaque(rect.PixelsShowing({o.x, o.y, o.width, o.height}), area);
    // The largest opaque part is copied without blending (see the device's BlitBands).
    if (!opaque->empty()) {
      const IntRect& o = opaque->front();
      shown_.back().solid = Meet(rect.PixelsShowing({o.x, o.y, o.width, o.height}), dest);
    }
  }
}

void SdlOcclusionPass::Decide(IntSize target, const TextureInfo& info) {
  // Results of an earlier call are dropped but the records stay, since Describe rebuilds every
  // piece from them.
  shown_.clear();
  bands_.clear();
  opaque_.clear();
  opaqueSpans_.clear();
  const SDL_Rect out{0, 0, target.width, target.height};
  // A negative clip width stands for no clip, so the piece is limited by the output alone.
  for (Recorded& r : recorded_) Describe(r, r.clip.w < 0 ? out : Meet(out, r.clip), info);
  // Front to back: each piece meets only what is drawn after it.
  coverage_.Reset(target.width, target.height);
  // A piece is tested before its own opaque parts join the coverage; the other way round it would
  // hide itself.
  for (std::size_t i = shown_.size(); i-- > 0;) {
    Shown& s = shown_[i];
    if (s.bands < 0) {
      s.hidden = coverage_.Covers(s.area);
    } else {
      coverage_.Uncovered(s.area, scratch_);
      s.hidden = scratch_.empty();
      const SDL_Rect cut = Meet(s.area, out);
      // One remaining rectangle equal to the full area means nothing was cut away, so bands stays
      // -1 and the piece is drawn in one go.
      const bool whole = scratch_.size() == 1 && scratch_[0].x == cut.x && scratch_[0].y == cut.y &&
                         scratch_[0].w == cut.w && scratch_[0].h == cut.h;
      s.bands = -1;
      if (!s.hidden && !whole) {
        s.firstBand = static_cast<int>(bands_.size());
        s.bands = static_cast<int>(scratch_.size());
        bands_.insert(bands_.end(), scratch_.begin(), scratch_.end());
      }
    }
    for (int k = opaqueSpans_[i].first; k < opaqueSpans_[i].second; ++k) coverage_.Add(opaque_[static_cast<std::size_t>(k)]);
  }
}

}  // namespace engine
