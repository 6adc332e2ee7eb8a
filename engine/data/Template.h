#pragma once
// Template: a stored object hierarchy ("prefab") read from JSON, instantiated
// with Resources::Instantiate. The file is parsed and checked once; each
// instance is built from the parsed form.
#include "engine/data/Asset.h"
#include "engine/data/LoadContext.h"

namespace engine {

class Template : public Asset {
 public:
  Json root;  ///< the template's root object entry
  /// Copies of a running object only: the objects outside the copy that it refers to.
  InstanceTable outside;
};

}  // namespace engine
