/*
 * Turns an authored mixer reference into a path and a name, then into the loaded mixer. Parsing
 * checks the form alone: whether the mixer holds a group or snapshot of that name is left to the
 * caller.
 */
#include "engine/audio/MixerReference.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

MixerReference ParseMixerReference(const Json& j, const std::string& kind) {
  const std::string expected = "a mixer " + kind + " as {\"mixer\": path, \"" + kind + "\": name} or \"path#name\"";
  MixerReference ref;
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // The last '#' splits the text, so "a#b#Music" gives path "a#b" and name "Music".
    const auto hash = s.rfind('#');
    if (hash == std::string::npos) throw LoadError("expected " + expected + ", got " + j.dump());
    ref.mixer = s.substr(0, hash);
    ref.name = s.substr(hash + 1);
  } else if (j.is_object() && j.size() == 2 && j.contains("mixer") && j["mixer"].is_string() && j.contains(kind) &&
             j[kind].is_string()) {
    ref.mixer = j["mixer"].get<std::string>();
    ref.name = j[kind].get<std::string>();
  } else {
    throw LoadError("expected " + expected + ", got " + j.dump());
  }
  // Catches "#Music" and "path#", which pass the split with one half empty.
  if (ref.mixer.empty() || ref.name.empty()) throw LoadError("expected " + expected + ", got " + j.dump());
  return ref;
}

AudioMixer& LoadReferencedMixer(const MixerReference& ref, LoadContext& ctx) {
  auto* mixer = dynamic_cast<AudioMixer*>(ctx.LoadAsset(ref.mixer, typeid(AudioMixer)));
  if (!mixer) throw LoadError("asset " + ref.mixer + " is not an audio mixer");
  return *mixer;
}

}  // namespace engine
