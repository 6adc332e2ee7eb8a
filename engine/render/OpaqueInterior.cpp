/*
 * Finds large opaque rectangles in a picture and carries them to and from a small JSON text. Find
 * marks the pixels with alpha 255, then repeatedly takes the largest rectangle of marked pixels
 * and unmarks it, so the results do not overlap and their areas never grow. ToJson and Parse are
 * the two ends of the sidecar format.
 */
#include "engine/render/OpaqueInterior.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Smallest rectangle worth keeping, in pixels, and as a share of the largest.
constexpr std::int64_t kMinPixels = 512;
constexpr std::int64_t kMinShareOfLargest = 64;

// Largest rectangle of set cells (histogram of runs per column, one stack pass per row).
IntRect Largest(int width, int height, const std::vector<std::uint8_t>& set) {
  std::vector<int> runs(static_cast<std::size_t>(width) + 1, 0);
  std::vector<int> stack;
  IntRect best{};
  std::int64_t bestArea = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = set.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) runs[static_cast<std::size_t>(x)] = row[x] ? runs[static_cast<std::size_t>(x)] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= width; ++x) {
      const int h = runs[static_cast<std::size_t>(x)];  // runs[width] stays 0: empties the stack
      // The stack holds columns whose runs strictly increase, so a popped run spans from just
      // after the column below it up to x. With runs 2, 3, 3, column 2 is popped at x = 3 with top
      // 3 and left 1: area 6, rectangle {1, y - 2, 2, 3}. Popping an equal run early loses
      // nothing, as the later one reaches back over its columns.
      while (!stack.empty() && runs[static_cast<std::size_t>(stack.back())] >= h) {
        const int top = runs[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        const std::int64_t area = static_cast<std::int64_t>(top) * (x - left);
        if (area > bestArea) {
          bestArea = area;
          best = {left, y - top + 1, x - left, top};
        }
      }
      stack.push_back(x);
    }
  }
  return best;
}

}  // namespace

std::vector<IntRect> OpaqueInterior::Find(int width, int height, const std::uint8_t* rgba, int pitch) {
  std::vector<IntRect> rects;
  if (width <= 0 || height <= 0 || !rgba) return rects;
  std::vector<std::uint8_t> set(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      set[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          rgba[static_cast<std::ptrdiff_t>(y) * pitch + x * 4 + 3] == 255;
  std::int64_t largest = 0;
  while (static_cast<int>(rects.size()) < kMaxRects) {
    const IntRect r = Largest(width, height, set);
    const std::int64_t area = static_cast<std::int64_t>(r.width) * r.height;
    // An empty mask gives area 0 and ends here too. After a largest of 100000 pixels, 1563 still
    // passes (1563 * 64 = 100032) but 1562 does not.
    if (area < kMinPixels || area * kMinShareOfLargest < largest) break;
    largest = std::max(largest, area);
    rects.push_back(r);
    // Later rectangles are found among the pixels this one leaves.
    for (int y = r.y; y < r.y + r.height; ++y)
      std::fill_n(set.begin() + static_cast<std::ptrdiff_t>(y) * width + r.x, r.width, std::uint8_t{0});
  }
  return rects;
}

std::string OpaqueInterior::ToJson(const std::vector<IntRect>& rects) {
  nlohmann::json list = nlohmann::json::array();
  for (const IntRect& r : rects) list.push_back({r.x, r.y, r.width, r.height});
  return nlohmann::json{{"opaque", list}}.dump() + "\n";
}

bool OpaqueInterior::Parse(const std::string& text, IntSize size, std::vector<IntRect>& rects) {
  rects.clear();
  // With exceptions turned off, malformed text yields a discarded value, tested next; an empty
  // "opaque" list is valid and returns true.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("opaque") || !j["opaque"].is_array()) return false;
  for (const auto& r : j["opaque"]) {
    if (!r.is_array() || r.size() != 4 || !std::all_of(r.begin(), r.end(), [](const auto& v) { return v.is_number_integer(); })) {
      rects.clear();
      return false;
    }
    const IntRect rect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
    // Subtracting the positive width from the picture's, instead of adding it to x, keeps a huge x
    // from overflowing int.
    if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 || rect.x > size.width - rect.width ||
        rect.y > size.height - rect.height) {
      rects.clear();
      return false;
    }
    rects.push_back(rect);
  }
  return true;
}

std::string OpaqueInterior::SidecarPath(const std::string& png) {
  // The match is case-sensitive and needs a name before the extension: "a.PNG" becomes
  // "a.PNG.opaque.json".
  const std::string stem = png.size() > 4 && png.compare(png.size() - 4, 4, ".png") == 0 ? png.substr(0, png.size() - 4) : png;
  return stem + ".opaque.json";
}

}  // namespace engine
