#pragma once
// DeviceOrientation: how the device is held, as a backend reports it (mobile
// displays; desktops report Unknown) and as scripts name it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DeviceOrientation : std::uint8_t {
  Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown
};

/// Script name: "unknown", "portrait", "portrait-upside-down", "landscape-left",
/// "landscape-right", "face-up", "face-down".
[[nodiscard]] std::string DeviceOrientationName(DeviceOrientation o);
/// The orientation with this script name (exact spelling); empty when there is none.
[[nodiscard]] std::optional<DeviceOrientation> DeviceOrientationFromName(std::string_view name);

}  // namespace engine
