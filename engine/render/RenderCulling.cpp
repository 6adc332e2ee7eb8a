/*
 * Keeps one box per renderer and finds those touching a view through a hash map from grid cell to
 * renderer indices. Reset chooses the cell size and files the boxes, Refresh refiles those whose
 * cells changed, and Query tests the stored boxes, so it notices movement only after a Refresh.
 * Each item records where it was filed, and removal depends on that record. Renderers and
 * transforms are held by raw pointer and must stay alive until the next Reset.
 */
#include "engine/render/RenderCulling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// A box over more cells than this is tested by every query instead of filed in each.
constexpr std::int64_t kMaxCellsPerBox = 64;
// Cells are kept inside a range where their numbers cannot overflow.
constexpr float kMaxCell = 1.0e9f;

Rect BoxOf(const Bounds& b) { return {b.center.x - b.extents.x, b.center.y - b.extents.y, b.extents.x * 2, b.extents.y * 2}; }

bool Finite(const Rect& r) { return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.xMax()) && std::isfinite(r.yMax()); }

// Compares bits because NaN never equals itself: with ==, an unchanged NaN box would look new on
// each Refresh.
bool SameBits(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof(Rect)) == 0; }

// Floor, not truncation, keeps cells equally wide across zero: with cell 2, -1 falls in cell -1
// and 1 in cell 0. The clamp also keeps the 64-bit cell count from overflowing.
std::int32_t CellOf(float v, float cell) { return static_cast<std::int32_t>(std::clamp(std::floor(v / cell), -kMaxCell, kMaxCell)); }

// About two boxes to a cell: twice the middle box size, or the room each box has when
// boxes are small and sparse, whichever is larger.
float ChooseCellSize(const std::vector<Rect>& boxes) {
  std::vector<float> sizes;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const Rect& b : boxes) {
    if (!Finite(b)) continue;
    if (sizes.empty()) x0 = b.xMin(), y0 = b.yMin(), x1 = b.xMax(), y1 = b.yMax();
    x0 = std::min(x0, b.xMin()), y0 = std::min(y0, b.yMin()), x1 = std::max(x1, b.xMax()), y1 = std::max(y1, b.yMax());
    sizes.push_back(std::max(b.width, b.height));
  }
  if (sizes.empty()) return 1;
  std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2), sizes.end());
  const float middle = sizes[sizes.size() / 2];
  // 100 unit boxes spread over 100 x 100 give sqrt(10000 * 2 / 100), about 14.1, which beats twice
  // the middle size, 2.
  const double room = std::sqrt(static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0) * 2 /
                                static_cast<double>(sizes.size()));
  const float cell = std::max(2 * middle, static_cast<float>(room));
  // Boxes of no size at a single point give 0, which CellOf could not divide by.
  return std::isfinite(cell) && cell > 1e-3f ? cell : 1;
}

}  // namespace

std::uint64_t RenderCulling::Key(std::int32_t x, std::int32_t y) {
  // Going through uint32 stops a negative y from sign-extending over the half that holds x.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// Both end cells are included, so finite boxes that merely share an edge also share a cell and the
// grid cannot miss them.
RenderCulling::CellRange RenderCulling::CellsOf(const Rect& box) const {
  return {CellOf(box.xMin(), cell_), CellOf(box.yMin(), cell_), CellOf(box.xMax(), cell_), CellOf(box.yMax(), cell_)};
}

// Leaves cells and wide alone, so Unfile can still find the old place after the box has changed.
void RenderCulling::Read(Item& item) {
  item.moves = item.transform->GetChangeCount();
  item.shapeKnown = item.renderer->ShapeOf(item.shape);
  item.box = BoxOf(item.renderer->GetBounds());
}

void RenderCulling::Reset(const std::vector<Renderer*>& renderers) {
  items_.assign(renderers.size(), Item{});
  cells_.clear();
  wide_.clear();
  std::vector<Rect> boxes;
  boxes.reserve(renderers.size());
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    items_[i].renderer = renderers[i];
    items_[i].transform = &renderers[i]->GetTransform();
    Read(items_[i]);
    boxes.push_back(items_[i].box);
  }
  cell_ = ChooseCellSize(boxes);
  // Filing needs a second pass, since the cell size depends on all the boxes.
  for (std::uint32_t i = 0; i < items_.size(); ++i) File(i);
}

void RenderCulling::File(std::uint32_t i) {
  Item& item = items_[i];
  item.cells = CellsOf(item.box);
  item.wide = !Finite(item.box) || item.cells.Count() > kMaxCellsPerBox;
  if (item.wide) {
    wide_.push_back(i);
    return;
  }
  for (std::int32_t y = item.cells.y0; y <= item.cells.y1; ++y)
    for (std::int32_t x = item.cells.x0; x <= item.cells.x1; ++x) cells_[Key(x, y)].push_back(i);
}

void RenderCulling::Unfile(std::uint32_t i) {
  const Item& item = items_[i];
  // Filling the gap with the last entry avoids shifting the list; the lost order doesn't matter
  // because Query sorts.
  auto drop = [i](std::vector<std::uint32_t>& list) {
    auto it = std::find(list.begin(), list.end(), i);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  if (item.wide) {
    drop(wide_);
    return;
  }
  for (std::int32_t y = item.cells.y0; y <= item.cells.y1; ++y)
    for (std::int32_t x = item.cells.x0; x <= item.cells.x1; ++x) {
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      drop(it->second);
      if (it->second.empty()) cells_.erase(it);
    }
}

void RenderCulling::Refresh() {
  for (std::uint32_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    const std::uint64_t moves = item.transform->GetChangeCount();
    RendererShape shape;
    const bool known = item.renderer->ShapeOf(shape);
    if (moves == item.moves && known && item.shapeKnown && shape == item.shape) continue;
    const Rect before = item.box;
    Read(item);
    if (SameBits(before, item.box)) continue;
    const bool wide = !Finite(item.box) || CellsOf(item.box).Count() > kMaxCellsPerBox;
    if (wide && item.wide) continue;
    // The cells hold indices, not boxes, so a move within the same cells needs no refiling.
    if (!wide && !item.wide && CellsOf(item.box) == item.cells) continue;
    Unfile(i);
    File(i);
  }
}

void RenderCulling::Query(const Rect& view, std::vector<std::uint32_t>& out) {
  const std::size_t first = out.size();
  const CellRange range = CellsOf(view);
  if (!Finite(view) || range.Count() > static_cast<std::int64_t>(items_.size())) {
    for (std::uint32_t i = 0; i < items_.size(); ++i)
      if (Touches(items_[i].box, view)) out.push_back(i);
    return;
  }
  // When the counter wraps to 0, old stamps could match new ones and hide boxes, so all are
  // cleared; 0 stays reserved for never seen.
  if (++stamp_ == 0) {
    for (Item& item : items_) item.seen = 0;
    stamp_ = 1;
  }
  auto test = [&](std::uint32_t i) {
    Item& item = items_[i];
    if (item.seen == stamp_) return;
    item.seen = stamp_;
    if (Touches(item.box, view)) out.push_back(i);
  };
  for (std::uint32_t i : wide_) test(i);
  for (std::int32_t y = range.y0; y <= range.y1; ++y)
    for (std::int32_t x = range.x0; x <= range.x1; ++x)
      if (auto it = cells_.find(Key(x, y)); it != cells_.end())
        for (std::uint32_t i : it->second) test(i);
  // Sorts just what this call appended; entries already in out keep their places.
  std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace engine
