#pragma once
// Time: the clock of one world, advanced once per frame. Game time is in
// seconds; the game never changes the time scale.
#include <cstdint>
#include <functional>

namespace engine {

struct Time {
  float time = 0;                 ///< game time at the start of this frame, seconds
  float deltaTime = 0;            ///< seconds since the previous frame
  float unscaledDeltaTime = 0;    ///< same as deltaTime (no time scale)
  float timeSinceLevelLoad = 0;   ///< seconds since the last scene load finished
  std::int64_t frameCount = 0;    ///< frames begun since start
  double realtimeSinceStartup = 0;  ///< wall-clock seconds from the injected clock
  float maximumDeltaTime = 1.0f / 3.0f;  ///< a frame never advances game time by more
};

/// Wall-clock source; tests and headless runs inject their own.
using Clock = std::function<double()>;

}  // namespace engine
