/*
 * Forwards a transition to the owning mixer by snapshot index, and converts snapshot references to
 * and from JSON. Loading parses the reference, loads the mixer it names and then looks the
 * snapshot up there by name.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerReference.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, int index) : mixer_(mixer), index_(index) {}

void AudioMixerSnapshot::TransitionTo(float seconds) { mixer_.TransitionTo(index_, seconds); }

void FieldCodec<Ref<AudioMixerSnapshot>>::Read(const Json& j, Ref<AudioMixerSnapshot>& v, LoadContext& ctx) {
  v = nullptr;
  if (j.is_null()) return;
  const MixerReference ref = ParseMixerReference(j, "snapshot");
  AudioMixer& mixer = LoadReferencedMixer(ref, ctx);
  AudioMixerSnapshot* snapshot = mixer.FindSnapshot(ref.name);
  // A name the mixer does not know fails the load, while null JSON simply leaves the reference
  // empty.
  if (!snapshot) throw LoadError("mixer " + ref.mixer + " has no snapshot \"" + ref.name + "\"");
  v = snapshot;
}

Json FieldCodec<Ref<AudioMixerSnapshot>>::Write(const Ref<AudioMixerSnapshot>& v, SaveContext&) {
  if (!v) return nullptr;
  return Json{{"mixer", v->GetMixer().GetPath()}, {"snapshot", v->GetName()}};
}

}  // namespace engine
