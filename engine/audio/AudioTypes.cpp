/*
 * Connects the audio types to the engine's data layer. One function registers the mixer's records,
 * the mixer and clip assets and the source component under string names; the other registers the
 * loader that produces clips from sound files.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& registry) {
  // The strings are independent of the C++ names, so renaming a member does not change the name it
  // is registered under.
  registry.Struct<AudioMixerGroupData>("AudioMixerGroupData")
      .Field("name", &AudioMixerGroupData::name)
      .Field("parent", &AudioMixerGroupData::parent)
      .Field("volume", &AudioMixerGroupData::volume);
  registry.Struct<AudioMixerParameterData>("AudioMixerParameterData")
      .Field("name", &AudioMixerParameterData::name)
      .Field("group", &AudioMixerParameterData::group);
  registry.Struct<AudioMixerSnapshotData>("AudioMixerSnapshotData")
      .Field("name", &AudioMixerSnapshotData::name)
      .Field("volumes", &AudioMixerSnapshotData::volumes);
  registry.Asset<AudioMixer>("AudioMixer")
      .Field("groups", &AudioMixer::groups)
      .Field("exposedParameters", &AudioMixer::exposedParameters)
      .Field("snapshots", &AudioMixer::snapshots)
      .Field("startSnapshot", &AudioMixer::startSnapshot);
  // Registered without fields; a clip is built from its sound file by the loader below.
  registry.Asset<AudioClip>("AudioClip");
  // Only the configurable fields are listed. Playback state such as position and pause is left
  // out, so it is not reachable as a field.
  registry.Component<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("mute", &AudioSource::mute)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Method("Play", &AudioSource::Play)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("Stop", &AudioSource::Stop);
}

void RegisterAudioLoaders(Resources& resources) {
  for (const char* extension : {".wav", ".ogg"})
    resources.RegisterLoader(typeid(AudioClip), extension,
                             [](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
                               // The lambda's stated return type turns the loaded clip into a
                               // pointer to its Asset base.
                               return AudioClip::LoadFile(file, error);
                             });
}

}  // namespace engine
