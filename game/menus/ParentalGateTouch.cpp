/*
 * Runs the touch screen of the parental gate. activate shows it and arms the recognizer, whose
 * swipe event leads to openPromo; that passes the gate, which calls close before it runs the
 * pending action.
 */
#include "game/menus/ParentalGateTouch.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/menus/MultiFingerSwipeRecognizer.h"
#include "game/menus/ParentalGate.h"

namespace game {

namespace {

/// Height of the main camera's view in pixels (the screen's when there is no main camera).
float ViewHeight(engine::World& world) {
  if (auto* camera = engine::Camera::Main(world)) return static_cast<float>(camera->PixelHeight());
  if (auto* screen = world.GetSystem<engine::Screen>()) return static_cast<float>(screen->Height());
  return 0.0f;
}

}  // namespace

void ParentalGateTouch::activate() {
  GetLog().Info("[INITIALIZING Parental Gate]", this);
  GetGameObject().SetActive(true);
  if (swipeRecognizer) {
    // A view 1920 pixels high asks for 640 pixels of travel. With no known height the old length
    // stays, because a length of 0 would let the slightest drag count.
    if (const float height = ViewHeight(GetWorld()); height > 0.0f) swipeRecognizer->minSwipeLength = height / 3.0f;
    swipeRecognizer->Activate();
  }
  if (swipeAnimator) swipeAnimator->Play("threeFingerSwipe");
}

void ParentalGateTouch::close() { GetGameObject().SetActive(false); }

void ParentalGateTouch::openPromo() {
  GetLog().Info("[openning promo]: " + (gate ? gate->url : std::string()), this);
  if (gate)
    gate->Pass(true);
  else
    close();
}

}  // namespace game
