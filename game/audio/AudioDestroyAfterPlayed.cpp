/*
 * Start arms the component only after detaching the object, keeping it across loads and
 * subscribing to scene loads. Update then waits for two conditions, a finished load and a silent
 * source, before it destroys the object.
 */
#include "game/audio/AudioDestroyAfterPlayed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void AudioDestroyAfterPlayed::Start() {
  audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
  if (!audioSource) {
    GetLog().Error("AudioDestroyAfterPlayed needs an audio source on its object; it stays in its scene", this);
    return;
  }
  GetTransform().SetParent(nullptr, true);
  GetWorld().DontDestroyOnLoad(GetGameObject());
  sceneLoaded_ = GetWorld().GetSceneManager().sceneLoaded.AddListener([this](engine::Scene&) { inNextScene = true; });
  armed_ = true;
}

void AudioDestroyAfterPlayed::Update() {
  if (!armed_ || !inNextScene) return;
  // A source that was destroyed on its own counts as finished, so the object does not linger.
  if (!audioSource || !audioSource->IsPlaying()) Destroy(GetGameObject());
}

void AudioDestroyAfterPlayed::OnDestroy() { sceneLoaded_.Disconnect(); }

}  // namespace game
