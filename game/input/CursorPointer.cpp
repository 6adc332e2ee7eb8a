/*
 * Draws the cursor as a scene object and routes the class-wide calls to the one instance
 * registered for the world. Awake registers it, Update scales and moves it each frame, and state
 * requests end in UpdateCursorImages, which resolves Default and switches the image objects. The
 * lifecycle methods hand the system pointer over: it is hidden while the drawn cursor is in use
 * and shown again on disable or destroy.
 */
#include "game/input/CursorPointer.h"

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/input/CameraManager.h"

namespace game {

using engine::Vector3;

// --- lifecycle -------------------------------------------------------------

CursorPointer* CursorPointer::Instance(engine::World& world) {
  return engine::SingleInstance<CursorPointer>::Get(world);
}

void CursorPointer::Awake() {
  // Registration comes before the isActive test, so Instance finds a cursor that the scene set
  // inactive, while ActiveInstance filters it out.
  engine::SingleInstance<CursorPointer>::Replace(*this);
  if (!isActive) {
    // Nothing is drawn, so the player keeps the system pointer.
    SetSystemPointerVisible(true);
    GetGameObject().SetActive(false);
    return;
  }
  SetSystemPointerVisible(false);
  UpdateCursor(GetWorld(), State::Default);
}

void CursorPointer::OnEnable() {
  // OnDisable has shown the system pointer, and Awake is not the place that hides it again when
  // the object comes back, so enabling repeats the step.
  if (isActive) SetSystemPointerVisible(false);
}

void CursorPointer::OnDisable() { SetSystemPointerVisible(true); }

void CursorPointer::OnDestroy() {
  SetSystemPointerVisible(true);
  engine::SingleInstance<CursorPointer>::Release(*this);
}

void CursorPointer::Update() {
  if (!isActive) return;
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (screen && screen->Height() > 0) {
    // A screen 600 pixels high gives 1200 / 600 = 2, one of 2400 gives 0.5. The height test above
    // keeps a zero height out of the division.
    const float s = kReferenceScreenHeight / static_cast<float>(screen->Height());
    GetTransform().SetLocalScale({s, s, s});
  }
  // Without an interface camera (or pointer) the conversion is skipped for the frame.
  auto* input = GetWorld().GetSystem<engine::Input>();
  const engine::Camera* gui = CameraManager::GUI_CAMERA(GetWorld());
  if (!gui || !input) return;
  const Vector3 world = gui->ScreenToWorldPoint(input->MousePosition());
  // Only x and y come from the conversion; z is pinned to 0 whatever depth the camera returns.
  GetTransform().SetPosition({world.x, world.y, 0});
}

void CursorPointer::SetSystemPointerVisible(bool visible) const {
  if (auto* app = GetWorld().GetSystem<engine::Application>()) app->SetCursorVisible(visible);
}

// --- class-wide operations -------------------------------------------------

CursorPointer* CursorPointer::ActiveInstance(engine::World& world) {
  CursorPointer* cursor = Instance(world);
  return cursor && cursor->isActive ? cursor : nullptr;
}

void CursorPointer::UpdateCursor(engine::World& world, State state) { UpdateCursor(world, state, false); }

void CursorPointer::UpdateCursor(engine::World& world, State state, bool showLens) {
  if (CursorPointer* cursor = ActiveInstance(world)) cursor->UpdateCursorImages(state, showLens);
}

void CursorPointer::SetDefaultCursor(engine::World& world, State state) {
  CursorPointer* cursor = ActiveInstance(world);
  if (!cursor) return;
  // With MoveWalk shown as the old default and MoveSwim set here, MoveWalk stays until the next
  // Default request, which then shows MoveSwim. If currentState is itself Default, the new default
  // shows at once.
  cursor->defaultState = state;
  // currentState is already resolved: an image that showed the old default keeps showing it
  // until a hover change asks for Default again.
  cursor->UpdateCursorImages(cursor->currentState, false);
}

void CursorPointer::UpdateCursorImages(State state, bool showLens) {
  // The replacement goes one step only: when defaultState is Default too, the state stays Default
  // and defaultCursor is the image that matches.
  if (state == State::Default) state = defaultState;
  currentState = state;
  const std::pair<engine::Ref<engine::GameObject>*, State> images[] = {
      {&defaultCursor, State::Default},         {&moveWalkCursor, State::MoveWalk},
      {&animationHoverCursor, State::AnimationHover}, {&animationWaitCursor, State::AnimationWait},
      {&lensHoverCursor, State::LensHover},     {&moveSwimCursor, State::MoveSwim},
  };
  // Absent images are skipped, yet the others are still switched off, so a state without an image
  // shows none.
  for (auto& [image, shownFor] : images)
    if (*image) (*image)->SetActive(state == shownFor);
  if (lensMarker) lensMarker->SetActive(showLens);
}

// --- snapshot ----------------------------------------------------------------

std::string_view CursorPointer::StateName(State state) {
  switch (state) {
    case State::Default: return "Default";
    case State::MoveWalk: return "MoveWalk";
    case State::AnimationHover: return "AnimationHover";
    case State::MoveSwim: return "MoveSwim";
    case State::AnimationWait: return "AnimationWait";
    case State::LensHover: return "LensHover";
  }
  // Reached only by a number outside the enumerators.
  return "Default";
}

nlohmann::json CursorPointer::SnapshotJson(engine::World& world) {
  CursorPointer* cursor = Instance(world);
  if (!cursor) return nullptr;
  // The lens has no field of its own, so its state is read back from the marker object; an absent
  // marker reports false.
  const bool lens = cursor->lensMarker && cursor->lensMarker->IsActiveSelf();
  return {{"state", StateName(cursor->currentState)},
          {"defaultState", StateName(cursor->defaultState)},
          {"lensMarker", lens}};
}

}  // namespace game
