#include "engine/platform/sdl/SdlCoverage.h"

#include <algorithm>

namespace engine {
namespace {

// `rect` cut to the output [0, width) x [0, height); false when nothing is left.
bool CutToOutput(const SDL_Rect& rect, int width, int height, int& x0, int& y0, int& x1, int& y1) {
  x0 = std::max(rect.x, 0);
  y0 = std::max(rect.y, 0);
  x1 = std::min(rect.x + rect.w, width);
  y1 = std::min(rect.y + rect.h, height);
  return x0 < x1 && y0 < y1;
}

}  // namespace

void SdlCoverage::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (rows_.size() < static_cast<std::size_t>(height_)) rows_.resize(static_cast<std::size_t>(height_));
  for (auto& row : rows_) row.clear();  // keeps each row's capacity for the next frame
}

void SdlCoverage::Add(const SDL_Rect& rect) {
  int x0, y0, x1, y1;
  if (!CutToOutput(rect, width_, height_, x0, y0, x1, y1)) return;
  for (int y = y0; y < y1; ++y) {
    auto& row = rows_[static_cast<std::size_t>(y)];
    // Spans that touch or overlap [x0, x1) merge with it.
    auto first = std::lower_bound(row.begin(), row.end(), x0, [](const Span& s, int x) { return s.second < x; });
    auto last = first;
    int a = x0, b = x1;
    while (last != row.end() && last->first <= x1) {
      a = std::min(a, last->first);
      b = std::max(b, last->second);
      ++last;
    }
    if (first == last) {
      row.insert(first, {a, b});
    } else {
      *first = {a, b};
      row.erase(first + 1, last);
    }
  }
}

bool SdlCoverage::RowCovers(int y, int x0, int x1) const {
  const auto& row = rows_[static_cast<std::size_t>(y)];
  auto it = std::lower_bound(row.begin(), row.end(), x0, [](const Span& s, int x) { return s.second <= x; });
  return it != row.end() && it->first <= x0 && it->second >= x1;
}

bool SdlCoverage::Covers(const SDL_Rect& rect) const {
  int x0, y0, x1, y1;
  if (!CutToOutput(rect, width_, height_, x0, y0, x1, y1)) return true;
  for (int y = y0; y < y1; ++y)
    if (!RowCovers(y, x0, x1)) return false;
  return true;
}

bool SdlCoverage::RowShows(int y, int x0, int x1, int& first, int& end) const {
  const auto& row = rows_[static_cast<std::size_t>(y)];
  auto containing = [&](int x) {
    auto it = std::lower_bound(row.begin(), row.end(), x, [](const Span& s, int v) { return s.second <= v; });
    return it != row.end() && it->first <= x ? it : row.end();
  };
  // Spans never touch (Add merges them), so one step from each end finds the pixel that shows.
  auto left = containing(x0);
  first = left == row.end() ? x0 : left->second;
  if (first >= x1) return false;
  auto right = containing(x1 - 1);
  end = right == row.end() ? x1 : right->first;
  return true;
}

void SdlCoverage::Uncovered(const SDL_Rect& rect, std::vector<SDL_Rect>& parts) const {
  parts.clear();
  int x0, y0, x1, y1;
  if (!CutToOutput(rect, width_, height_, x0, y0, x1, y1)) return;
  // Rows in groups of kGroupRows: each group's part spans what shows in any of its rows.
  for (int g = y0; g < y1; g += kGroupRows) {
    const int g1 = std::min(g + kGroupRows, y1);
    int a = x1, b = x0;
    for (int y = g; y < g1; ++y) {
      int first = 0, end = 0;
      if (!RowShows(y, x0, x1, first, end)) continue;
      a = std::min(a, first);
      b = std::max(b, end);
    }
    if (a >= b) continue;
    SDL_Rect* last = parts.empty() ? nullptr : &parts.back();
    if (last && last->x == a && last->w == b - a && last->y + last->h == g) last->h += g1 - g;
    else parts.push_back({a, g, b - a, g1 - g});
  }
}

}  // namespace engine
