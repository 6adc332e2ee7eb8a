#pragma once
// SdlCoverage: which pixels of the output are already hidden by opaque drawing,
// as sorted, disjoint covered spans per row. The software renderer's occlusion
// pass walks a camera's drawing from the front back: what lies wholly in
// covered rows is left out, and a picture drawn as a copy is cut to the bands
// of rows where something of it still shows.
#include <SDL.h>

#include <utility>
#include <vector>

namespace engine {

class SdlCoverage {
 public:
  /// Nothing covered, on an output of `width` x `height`.
  void Reset(int width, int height);
  /// Marks the pixels of `rect` (cut to the output) covered.
  void Add(const SDL_Rect& rect);
  /// True when every pixel of `rect` is covered (an empty rect is).
  [[nodiscard]] bool Covers(const SDL_Rect& rect) const;
  /// Rectangles holding every pixel of `rect` that is not covered, top to bottom: per group
  /// of kGroupRows rows, the columns from the first pixel that shows to the last (groups
  /// alike merged); empty when all of it is covered.
  void Uncovered(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const;
  static constexpr int kGroupRows = 8;

 private:
  [[nodiscard]] bool RowCovers(int y, int x0, int x1) const;
  /// The pixels [first, end) of row y within [x0, x1) from the first to the last that
  /// is not covered; false when none shows.
  bool RowShows(int y, int x0, int x1, int& first, int& end) const;
  using Span = std::pair<int, int>;  ///< [first, end) pixels
  int width_ = 0, height_ = 0;
  std::vector<std::vector<Span>> rows_;
};

}  // namespace engine
