#include "engine/render/SortingLayers.h"

namespace engine::SortingLayers {

int IndexOf(std::string_view name) {
  for (std::size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<int>(i);
  return 1;  // unknown layers draw with "Default"
}

}  // namespace engine::SortingLayers
