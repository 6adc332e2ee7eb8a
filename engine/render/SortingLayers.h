#pragma once
// The sorting layers, in draw order: "Background", "Default", "Foreground", "GUI".
#include <array>
#include <string_view>

namespace engine {

namespace SortingLayers {
inline constexpr std::array<std::string_view, 4> Names = {"Background", "Default", "Foreground", "GUI"};
/// Draw rank of a layer name (0 first); unknown names count as "Default".
[[nodiscard]] int IndexOf(std::string_view name);
}  // namespace SortingLayers

}  // namespace engine
