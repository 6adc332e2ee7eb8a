/*
 * Runs one on-screen marker per world, held in a SingleInstance slot that Awake fills and
 * OnDisable releases. Move and SetState go through Instance, so either may create the marker,
 * while SnapshotJson uses Existing and only reports. Both end in ShowImage, which derives the two
 * images from visible_ and curState, so any change to those fields has to be followed by it.
 */
#include "game/input/GamepadMarker.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/input/CameraManager.h"
#include "game/input/IMarkerLens.h"

namespace game {

using engine::Vector3;

using Slot = engine::SingleInstance<GamepadMarker>;

GamepadMarker* GamepadMarker::Existing(engine::World& world) { return Slot::Get(world); }

GamepadMarker* GamepadMarker::Instance(engine::World& world) {
  if (GamepadMarker* live = Existing(world)) return live;
  auto* resources = world.GetSystem<engine::Resources>();
  if (!resources) return nullptr;
  engine::Camera* gui = CameraManager::GUI_CAMERA(world);
  engine::Transform* parent = gui ? &gui->GetTransform() : nullptr;
  // Without an interface camera the marker is still made, but with no parent and at the position
  // its template gives.
  GamepadMarker* marker = resources->Instantiate<GamepadMarker>(kTemplate, parent);
  if (!marker) return nullptr;  // Resources has logged why
  // At the middle of the interface camera's view, in front of it.
  if (parent) marker->GetTransform().SetLocalPosition({0, 0, kDepth});
  return marker;
}

void GamepadMarker::Awake() {
  Slot::Replace(*this);
  // Both images go off here whatever curState the template carries, because visible_ is still
  // false until the first Move.
  if (gamepadMarker) gamepadMarker->SetActive(false);
  if (lens) lens->SetActive(false);
}

void GamepadMarker::OnDisable() { Slot::Release(*this); }

void GamepadMarker::Move(engine::World& world, Vector3 move) {
  GamepadMarker* marker = Instance(world);
  if (!marker) return;
  engine::Transform& t = marker->GetTransform();
  // The step is turned by the marker's own rotation before it is added, since the local position
  // is measured along the parent's axes.
  t.SetLocalPosition(t.GetLocalPosition() + t.GetLocalRotation() * move);
  marker->KeepInsideView();
  marker->visible_ = true;
  marker->ShowImage();
}

void GamepadMarker::SetState(engine::World& world, state newState) {
  GamepadMarker* marker = Instance(world);
  // An unchanged state returns early, so the scene lens is not shown or hidden again on repeated
  // calls. A change on a hidden marker is remembered and appears with its first move.
  if (!marker || marker->curState == newState) return;
  marker->curState = newState;
  marker->ShowImage();
  // No lens in the scene: the marker changes its look only.
  IMarkerLens* sceneLens = IMarkerLens::Of(world);
  if (!sceneLens) return;
  if (newState == state::lens) {
    sceneLens->ShowLensMarkers();
    sceneLens->Hide();
  } else {
    sceneLens->HideLensMarkers();
    sceneLens->Show();
  }
}

void GamepadMarker::ShowImage() {
  if (gamepadMarker) gamepadMarker->SetActive(visible_ && curState == state::basic);
  if (lens) lens->SetActive(visible_ && curState == state::lens);
}

void GamepadMarker::KeepInsideView() {
  engine::Camera* gui = CameraManager::GUI_CAMERA(GetWorld());
  if (!gui) return;
  // The hot spot stays inside the interface camera's view.
  engine::Transform& t = GetTransform();
  const Vector3 c = CenterPosition();
  const Vector3 eye = gui->GetTransform().GetPosition();
  const float halfHeight = gui->orthographicSize;
  const float halfWidth = halfHeight * gui->GetAspect();
  // The correction is measured at the hot spot but applied to the whole marker, so an offset
  // between the two survives. With eye.x 0, halfWidth 8 and c.x 9.5, the clamp gives 8 and dx is
  // -1.5.
  const float dx = std::clamp(c.x, eye.x - halfWidth, eye.x + halfWidth) - c.x;
  const float dy = std::clamp(c.y, eye.y - halfHeight, eye.y + halfHeight) - c.y;
  if (dx != 0 || dy != 0) t.SetPosition(t.GetPosition() + Vector3{dx, dy, 0});
}

Vector3 GamepadMarker::CenterPosition() const {
  return center ? center->GetTransform().GetPosition() : GetTransform().GetPosition();
}

nlohmann::json GamepadMarker::SnapshotJson(engine::World& world) {
  const GamepadMarker* m = Existing(world);
  if (!m) return nullptr;
  nlohmann::json screen = nullptr;
  engine::Camera* gui = CameraManager::GUI_CAMERA(world);
  auto* display = world.GetSystem<engine::Screen>();
  if (gui && display) {
    const Vector3 s = gui->WorldToScreenPoint(m->CenterPosition());
    // The height minus y flips the vertical axis to a top-left origin: at height 1080, a y of 1000
    // becomes 80.
    screen = {std::round(s.x), std::round(static_cast<float>(display->Height()) - s.y)};
  }
  return {{"state", m->curState == state::lens ? "lens" : "basic"}, {"visible", m->visible_}, {"screen", screen}};
}

}  // namespace game
