/*
 * Answers questions about a group by passing its index to the owning mixer; the group itself keeps
 * only that index and its path. The codec turns a stored reference into a group on load and back
 * into a mixer path and group path on save.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerReference.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, int index, std::string path)
    : mixer_(mixer), index_(index), path_(std::move(path)) {}

AudioMixerGroup* AudioMixerGroup::GetParent() const {
  const int parent = mixer_.GetGroupParent(index_);
  // A negative index marks a root and must be caught before the cast, which would turn -1 into a
  // huge position.
  return parent < 0 ? nullptr : mixer_.GetGroups()[static_cast<std::size_t>(parent)];
}

float AudioMixerGroup::GetVolume() const { return mixer_.GetGroupVolume(index_); }

float AudioMixerGroup::GetGain() const { return mixer_.GetGroupGain(index_); }

void FieldCodec<Ref<AudioMixerGroup>>::Read(const Json& j, Ref<AudioMixerGroup>& v, LoadContext& ctx) {
  v = nullptr;
  if (j.is_null()) return;
  const MixerReference ref = ParseMixerReference(j, "group");
  AudioMixer& mixer = LoadReferencedMixer(ref, ctx);
  AudioMixerGroup* group = mixer.FindGroup(ref.name);
  if (!group) throw LoadError("mixer " + ref.mixer + " has no group \"" + ref.name + "\"");
  v = group;
}

Json FieldCodec<Ref<AudioMixerGroup>>::Write(const Ref<AudioMixerGroup>& v, SaveContext&) {
  if (!v) return nullptr;
  return Json{{"mixer", v->GetMixer().GetPath()}, {"group", v->GetPath()}};
}

}  // namespace engine
