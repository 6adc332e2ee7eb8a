#pragma once
// Registration of the audio module with the data layer: component and asset
// types for data files, and the loaders of sound files.
namespace engine {

class TypeRegistry;
class Resources;

/// Registers AudioSource, AudioClip, AudioMixer and the mixer's authored structs.
void RegisterAudioTypes(TypeRegistry& registry);
/// Registers the loaders of ".wav" and ".ogg" files as AudioClip assets.
void RegisterAudioLoaders(Resources& resources);

}  // namespace engine
