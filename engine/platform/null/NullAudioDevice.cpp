/*
 * Rendering on demand: one Pull fills frames times channels floats, either zeros or the callback's
 * own output.
 */
#include "engine/platform/null/NullAudioDevice.h"

#include <algorithm>

namespace engine {

bool NullAudioDevice::Pull(float* out, int frames) {
  if (frames <= 0) return false;
  if (paused_)
    std::fill_n(out, static_cast<std::size_t>(frames) * static_cast<std::size_t>(def_.channels), 0.0f);
  else
    def_.render(def_.user, out, frames);
  return true;
}

}  // namespace engine
