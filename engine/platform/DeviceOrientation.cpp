/*
 * Maps orientations to script names and back through one table indexed by enum value, so its
 * entries must keep the enum's order.
 */
#include "engine/platform/DeviceOrientation.h"

#include <array>

namespace engine {

namespace {
constexpr std::array<std::string_view, 7> kNames = {
    "unknown", "portrait", "portrait-upside-down", "landscape-left", "landscape-right", "face-up", "face-down",
};
}  // namespace

std::string DeviceOrientationName(DeviceOrientation o) {
  // A value outside the table, such as 9, reads as "unknown".
  const auto i = static_cast<std::size_t>(o);
  return std::string(i < kNames.size() ? kNames[i] : kNames[0]);
}

std::optional<DeviceOrientation> DeviceOrientationFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<DeviceOrientation>(i);
  return std::nullopt;
}

}  // namespace engine
