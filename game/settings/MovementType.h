#pragma once
// MovementType: how the character moves in a scene — along the waypoint graph,
// or by swimming inside the water area. Set per scene by its settings and
// switched at run time by the character's controller.
#include <cstdint>

namespace game {

enum class MovementType : std::int32_t { Waypoints = 0, Swimming = 1 };

}  // namespace game
