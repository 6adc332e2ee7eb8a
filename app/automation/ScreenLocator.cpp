/*
 * Turns an object or a world point into a screen pixel by picking a camera, projecting through it
 * and testing the result against the screen size. Each lookup reports failure through its return
 * value and a message in the caller's error string, which is left alone on success. The point is
 * written before the bounds test, so after a false return it may hold an off-screen position.
 */
#include "app/automation/ScreenLocator.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace nibblet {

namespace {

// The buffer suits ordinary coordinates; snprintf cuts the text of very large ones instead of
// writing past the end.
std::string PointText(engine::Vector2 p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

/// The object's own enabled collider, else the first one among its children.
engine::Collider2D* ColliderOf(engine::GameObject& go) {
  // A disabled collider on the object itself is passed over, so that a child's collider can stand
  // in for it.
  for (auto* c : go.GetComponents<engine::Collider2D>())
    if (c->IsEnabled()) return c;
  return go.GetComponentInChildren<engine::Collider2D>();
}

}  // namespace

engine::GameObject* ScreenLocator::FindObject(std::string_view name, std::string& error) const {
  engine::GameObject* go = world_.FindGameObject(name);
  if (!go) error = "no active object named \"" + std::string(name) + "\"";
  return go;
}

engine::Camera* ScreenLocator::CameraFor(int layer) const {
  engine::Camera* main = engine::Camera::Main(world_);
  if (main && main->SeesLayer(layer)) return main;
  auto cameras = engine::Camera::AllCameras(world_);
  // Walks the list from its back, so the last camera that sees the layer wins.
  for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
    if ((*it)->SeesLayer(layer)) return *it;
  return nullptr;
}

bool ScreenLocator::OnScreen(engine::Vector2 screen, const std::string& what, std::string& error) const {
  const auto* s = world_.GetSystem<engine::Screen>();
  const float w = s ? static_cast<float>(s->Width()) : 0.0f;
  const float h = s ? static_cast<float>(s->Height()) : 0.0f;
  // The far edges are outside: at width 1280, x = 1279.9 passes and x = 1280 does not. Without a
  // Screen system there is no size to test against, and every point passes.
  if (!s || (screen.x >= 0 && screen.y >= 0 && screen.x < w && screen.y < h)) return true;
  error = what + " is off the screen, at " + PointText(screen) + " of " + PointText({w, h});
  return false;
}

bool ScreenLocator::ObjectPoint(engine::GameObject& go, engine::Vector2& screen, std::string& error) const {
  const std::string what = "\"" + go.GetName() + "\"";
  // A UI element is placed by its rectangle and needs no camera here. A RectTransform without a
  // root canvas goes on to the collider path.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&go.GetTransform()); rect && rect->GetRootCanvas()) {
    screen = rect->GetScreenRect().Center();
    return OnScreen(screen, what, error);
  }
  engine::Collider2D* collider = ColliderOf(go);
  if (!collider) {
    error = what + " has neither a collider nor a UI rectangle";
    return false;
  }
  engine::Camera* cam = CameraFor(go.layer);
  if (!cam) {
    error = "no camera draws " + what + " (layer " + std::to_string(go.layer) + ")";
    return false;
  }
  const engine::Vector3 p = cam->WorldToScreenPoint(collider->GetBounds().center);
  screen = {p.x, p.y};
  return OnScreen(screen, what, error);
}

bool ScreenLocator::PivotPoint(engine::GameObject& go, engine::Camera* cam, engine::Vector2& screen,
                               std::string& error) const {
  // A camera given by the caller is used as it is, without a test that it sees the object's layer.
  if (!cam) cam = CameraFor(go.layer);
  const std::string what = "\"" + go.GetName() + "\"";
  if (!cam) {
    error = "no camera draws " + what + " (layer " + std::to_string(go.layer) + ")";
    return false;
  }
  const engine::Vector3 p = cam->WorldToScreenPoint(go.GetTransform().GetPosition());
  screen = {p.x, p.y};
  return OnScreen(screen, what, error);
}

bool ScreenLocator::WorldPoint(engine::Vector2 world, engine::Vector2& screen, std::string& error) const {
  engine::Camera* cam = engine::Camera::Main(world_);
  if (!cam) {
    error = "the scene has no main camera (an enabled camera tagged MainCamera)";
    return false;
  }
  // The 2D point is taken to lie on the plane z = 0.
  const engine::Vector3 p = cam->WorldToScreenPoint({world.x, world.y, 0});
  screen = {p.x, p.y};
  return OnScreen(screen, "world point " + PointText(world), error);
}

}  // namespace nibblet
