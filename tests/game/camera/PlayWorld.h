#pragma once
// PlayWorld: a small playable world built in code on the fixed clock — screen
// (1280 x 720), input fed by injected events, physics, the event system, a
// main camera with its game camera and controller, the camera manager, the
// camera bounds controller, scene settings, a waypoint manager and (on
// request) the character with an animator, movement sounds and a click
// pointer. A plain struct, so a table of cases can build one per case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputEventSource.h"
#include "engine/ui/PhysicsRaycaster2D.h"
#include "game/camera/CameraBounds.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/CameraController.h"
#include "game/camera/GameCamera.h"
#include "game/settings/SceneAssetManager.h"
#include "game/settings/SceneSettingAsset.h"
#include "game/input/CameraManager.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/Waypoint.h"
#include "game/navigation/WaypointManager.h"

namespace playtest {

using engine::Vector2;
using engine::Vector3;
using game::CharacterMovementController;
using game::Waypoint;

inline constexpr float kFrame = 1.0f / 60.0f;

/// An animator controller with the listed float parameters and triggers and one empty state.
inline std::unique_ptr<engine::AnimatorController> MakeController(std::vector<std::string> floats,
                                                                 std::vector<std::string> triggers) {
  auto c = std::make_unique<engine::AnimatorController>();
  for (auto& f : floats) c->parameters.push_back({.name = f, .type = engine::AnimatorParameterType::Float});
  for (auto& t : triggers) c->parameters.push_back({.name = t, .type = engine::AnimatorParameterType::Trigger});
  engine::AnimatorLayer layer;
  layer.name = "Base Layer";
  layer.defaultState = "Idle";
  engine::AnimatorState idle;
  idle.name = "Idle";
  layer.states.push_back(std::move(idle));
  c->layers.push_back(std::move(layer));
  return c;
}

/// A silent clip of `seconds`.
inline std::unique_ptr<engine::AudioClip> SilentClip(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.0f);
  return engine::AudioClip::FromSamples(samples, 1, 8000);
}

/// A two-way connection between two waypoints.
inline void Link(Waypoint& a, Waypoint& b) {
  a.targetWaypoints.emplace_back(&b);
  b.targetWaypoints.emplace_back(&a);
}

struct PlayWorld {
  engine::World world{{.logToStderr = false}};
  engine::Screen& screen = world.AddSystem<engine::Screen>(nullptr);
  engine::Application& app = world.AddSystem<engine::Application>(world, nullptr);
  engine::Input& input = world.AddSystem<engine::Input>(nullptr);
  engine::EventSystem& events = world.AddSystem<engine::EventSystem>(world);
  engine::PhysicsWorld& physics = world.AddSystem<engine::PhysicsWorld>();

  std::unique_ptr<game::SceneSettingAsset> settings = std::make_unique<game::SceneSettingAsset>();
  std::unique_ptr<engine::AnimatorController> mouseController = MakeController({"speed", "xSpeed"}, {});
  std::unique_ptr<engine::AnimatorController> pointerController = MakeController({}, {"Press"});
  std::unique_ptr<engine::AudioClip> stepClip = SilentClip(0.5f);
  std::unique_ptr<engine::AudioClip> stopClip = SilentClip(0.2f);

  engine::GameObject* cameraObject = nullptr;
  engine::Camera* camera = nullptr;
  game::CameraController* cameraController = nullptr;
  game::CameraBoundsController* boundsController = nullptr;
  game::WaypointManager* manager = nullptr;
  CharacterMovementController* character = nullptr;
  engine::Animator* clickPointer = nullptr;

  /// `cameraSize`: the scene's half view height (the view is then 16/9 times as wide).
  explicit PlayWorld(float cameraSize = 2) {
    events.SetInput(std::make_unique<engine::InputEventSource>(input));
    settings->cameraSize = cameraSize;
    world.CreateGameObject("Settings").AddComponent<game::SceneAssetManager>().sceneSettingAsset = settings.get();
    cameraObject = &world.CreateGameObject("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->GetTransform().SetPosition({0, 0, -10});
    camera = &cameraObject->AddComponent<engine::Camera>();
    cameraObject->AddComponent<engine::PhysicsRaycaster2D>();
    cameraObject->AddComponent<game::GameCamera>();
    cameraController = &cameraObject->AddComponent<game::CameraController>();
    // Built inactive: the camera manager publishes its fields at creation, so they are set first.
    auto& managers = world.CreateGameObject("Managers");
    managers.SetActive(false);
    auto& cameras = managers.AddComponent<game::CameraManager>();
    cameras.mainCamera = camera;
    cameras.guiCamera = camera;
    cameras.raycastCameras = {camera};
    boundsController = &managers.AddComponent<game::CameraBoundsController>();
    managers.SetActive(true);
    manager = &world.CreateGameObject("Graph").AddComponent<game::WaypointManager>();
  }

  /// A waypoint of the graph at `p`.
  Waypoint& Node(const std::string& name, Vector3 p, bool rotate = true, Vector3 cameraOffset = {}) {
    auto& go = world.CreateGameObject(name, &manager->GetGameObject());
    go.GetTransform().SetPosition(p);
    auto& w = go.AddComponent<Waypoint>();
    w.rotateCharacter = rotate;
    w.cameraOffset = cameraOffset;
    return w;
  }
  /// A camera area: a box collider of `size` centred at `centre`.
  game::CameraBounds& Area(const std::string& name, Vector2 centre, Vector2 size, bool starting = false) {
    auto& go = world.CreateGameObject(name);
    go.GetTransform().SetPosition(centre);
    go.AddComponent<engine::BoxCollider2D>().size = size;
    auto& area = go.AddComponent<game::CameraBounds>();
    area.startingBounds = starting;
    return area;
  }

  /// The character "Mouse" at `p` (created disabled, enabled once its fields are set), with an
  /// animator, the movement sounds from the scene settings and a click pointer.
  CharacterMovementController& Mouse(Vector3 p, float speed = 7) {
    settings->movementAudioClip = stepClip.get();
    settings->movementEndAudioClip = stopClip.get();
    auto& pointer = world.CreateGameObject("ClickPointer");
    clickPointer = &pointer.AddComponent<engine::Animator>();
    clickPointer->controller = pointerController.get();
    auto& go = world.CreateGameObject("Mouse");
    go.SetActive(false);
    go.GetTransform().SetPosition(p);
    auto& animator = go.AddComponent<engine::Animator>();
    animator.controller = mouseController.get();
    auto& step = go.AddComponent<engine::AudioSource>();
    step.loop = true;
    step.playOnAwake = false;
    auto& stop = go.AddComponent<engine::AudioSource>();
    stop.playOnAwake = false;
    auto& c = go.AddComponent<CharacterMovementController>();
    c.speed = speed;
    c.animator = &animator;
    c.audioMovement = &step;
    c.audioMovementEnd = &stop;
    c.clickPointer = clickPointer;
    go.SetActive(true);
    character = &c;
    return c;
  }

  void Frame(float dt = kFrame) { world.Step(dt); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  /// Runs frames until the character stops walking (at most `limit`); the frames run.
  int WalkToEnd(int limit = 2000) {
    int n = 0;
    do {
      Frame();
      ++n;
    } while (character->movementSequence && n < limit);
    return n;
  }

  /// Moves the pointer over the screen point that shows world point `p` through the camera now.
  void PointAt(Vector2 p) {
    const Vector3 s = camera->WorldToScreenPoint(p);
    input.Inject(engine::PlatformEvent::Pointer(engine::PlatformEventType::PointerMove, s.x,
                                                static_cast<float>(screen.Height()) - s.y));
  }
  /// A background press at world point `p`, handled in the next frame (pointer moved there first).
  void PressAt(Vector2 p) {
    PointAt(p);
    character->Pressed();
  }
  /// Whether the click pointer's "Press" trigger fired since the last call (and clears it).
  bool TakeClickPointerPress() {
    const bool fired = clickPointer->GetBool("Press");
    clickPointer->ResetTrigger("Press");
    return fired;
  }
  [[nodiscard]] Vector3 MousePosition() const { return character->GetTransform().GetPosition(); }
  [[nodiscard]] Vector3 CameraPosition() const { return cameraObject->GetTransform().GetPosition(); }
};

inline void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace playtest
