#pragma once
// PhysicsSettings: the data asset that names the 32 layers and says which pairs
// of layers meet (collisions and trigger pairs alike). The game loads it once at
// start ("Settings/Physics") and applies it to its world's PhysicsWorld.
//
//   {"type": "PhysicsSettings",
//    "layerNames": ["Default", "", "Ignore Raycast", ...],   the name of layer i at index i
//    "layerCollisions": {"CameraArea": ["Character"]}}      a listed layer meets these only
//
// Two layers meet unless one of them is listed in layerCollisions without the
// other; layers not listed meet everything else. Layers there are named, or
// given by number ("12"). Queries with a layer mask are not affected.
#include <map>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace engine {

class Log;
class PhysicsWorld;
class Resources;

class PhysicsSettings : public Asset {
 public:
  static constexpr const char* DefaultPath = "Settings/Physics";

  std::vector<std::string> layerNames;                           ///< at most 32; "" leaves a layer unnamed
  std::map<std::string, std::vector<std::string>> layerCollisions;  ///< layer -> the only layers it meets

  /// Checks the asset and, when it is sound, gives `physics` its layer names and
  /// its whole collision matrix. Otherwise changes nothing and says why in `error`.
  bool ApplyTo(PhysicsWorld& physics, std::string& error) const;
  /// Loads the asset at `path` and applies it. A missing or faulty asset is logged as an
  /// error and leaves every layer meeting every other.
  static void LoadAndApply(Resources& resources, PhysicsWorld& physics, Log& log,
                           const std::string& path = DefaultPath);

 private:
  [[nodiscard]] int LayerOf(const std::string& nameOrNumber) const;
};

}  // namespace engine
