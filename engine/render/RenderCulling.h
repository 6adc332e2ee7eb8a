#pragma once
// RenderCulling: the world boxes of every renderer, filed in a uniform grid of
// square cells, so that finding what a view touches costs in proportion to what
// lies near the view rather than to the whole scene.
//
// A box is read again only when its renderer's placement may have changed (the
// Transform's change count) or when the renderer cannot vouch for its shape
// (Renderer::ShapeOf); a box that stays where it was is not moved between cells.
// Boxes spanning very many cells, and boxes that are not finite, sit in a list
// that every query tests. The cell size follows the boxes when the list of
// renderers is set; a query that would visit more cells than there are renderers
// tests every box instead. Results are exact: the same edge-inclusive test as a
// test of every box.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

class Transform;

class RenderCulling {
 public:
  /// Starts over with `renderers` (non-owning; their position in the list is their index).
  void Reset(const std::vector<Renderer*>& renderers);
  /// Brings every box up to date with its renderer.
  void Refresh();
  /// Appends the indices of the renderers whose box touches `view` (edges included), ascending.
  void Query(const Rect& view, std::vector<std::uint32_t>& out);

  [[nodiscard]] std::size_t Size() const { return items_.size(); }
  [[nodiscard]] Renderer* At(std::uint32_t i) const { return items_[i].renderer; }
  [[nodiscard]] const Rect& Box(std::uint32_t i) const { return items_[i].box; }
  [[nodiscard]] float CellSize() const { return cell_; }

  /// Edge-inclusive overlap of two boxes; never true for a box with NaN.
  static bool Touches(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && a.xMax() >= b.xMin() && a.yMin() <= b.yMax() && a.yMax() >= b.yMin();
  }

 private:
  struct CellRange {
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;  ///< inclusive; empty when x1 < x0
    bool operator==(const CellRange&) const = default;
    [[nodiscard]] std::int64_t Count() const {
      return x1 < x0 ? 0 : (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1);
    }
  };
  struct Item {
    Renderer* renderer = nullptr;
    const Transform* transform = nullptr;  ///< the renderer's; a new Transform is a new list
    Rect box;
    std::uint64_t moves = 0;     ///< the Transform's change count when the box was read
    RendererShape shape;
    bool shapeKnown = false;
    bool wide = false;           ///< in wide_ rather than in cells
    CellRange cells;
    std::uint32_t seen = 0;      ///< query stamp, so a box in several cells is reported once
  };
  [[nodiscard]] CellRange CellsOf(const Rect& box) const;
  [[nodiscard]] static std::uint64_t Key(std::int32_t x, std::int32_t y);
  void File(std::uint32_t i);
  void Unfile(std::uint32_t i);
  void Read(Item& item);

  std::vector<Item> items_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
  float cell_ = 1;
  std::uint32_t stamp_ = 0;
};

}  // namespace engine
