#include "game/encyclopedia/OpenIndexButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/encyclopedia/IndexManager.h"

namespace game {

void OpenIndexButton::Awake() {
  audioSource = GetGameObject().GetComponent<engine::AudioSource>();
  // A template cannot name the scene's camera: its canvas takes the one it was placed under.
  auto* canvas = GetComponentInParent<engine::Canvas>();
  if (canvas && canvas->renderMode == engine::Canvas::RenderMode::ScreenSpaceCamera && !canvas->worldCamera)
    canvas->worldCamera = canvas->GetComponentInParent<engine::Camera>();
}

void OpenIndexButton::OnPointerDown(engine::PointerEventData&) {
  if (audioSource) audioSource->Play();
  if (indexManager) indexManager->Open(true);
}

}  // namespace game
