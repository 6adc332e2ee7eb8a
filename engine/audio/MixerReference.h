#pragma once
// The data form shared by mixer group and snapshot references:
// {"mixer": "<mixer path>", "<kind>": "<name>"} or "<mixer path>#<name>".
#include <string>

#include "engine/data/LoadContext.h"

namespace engine {

class AudioMixer;

struct MixerReference {
  std::string mixer;  ///< resource path of the mixer asset
  std::string name;   ///< group (name or path) or snapshot name
};

/// Reads either form; throws LoadError on anything else. `kind` is "group" or "snapshot".
MixerReference ParseMixerReference(const Json& j, const std::string& kind);
/// Loads the named mixer through the loader's Resources; throws LoadError when it is not one.
AudioMixer& LoadReferencedMixer(const MixerReference& ref, LoadContext& ctx);

}  // namespace engine
