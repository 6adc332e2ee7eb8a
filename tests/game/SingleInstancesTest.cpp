// The game's single instances and class-wide values live in their world: two
// worlds each keep their own character; a refused newcomer logs, removes
// itself and leaves the registered one intact; and a value is cleared only by
// the object it refers to (a newer instance survives an older one's death).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/audio/AudioController.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/CameraController.h"
#include "game/camera/GameCamera.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/flow/AutoFade.h"
#include "game/input/BackgroundPress.h"
#include "game/input/CameraManager.h"
#include "game/input/CursorPointer.h"
#include "game/menus/RateDialog.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/WaypointManager.h"
#include "game/settings/SceneAssetManager.h"
#include "tests/game/camera/PlayWorld.h"

namespace {

using engine::Component;
using engine::World;
using game::CharacterMovementController;

constexpr float kFrame = 1.0f / 60;

// Both worlds get the same two-node path and are stepped side by side, so state shared between
// them would show as the wrong instance or as a second mouse that moves.
TEST(SingleInstances, TwoWorldsEachKeepTheirOwnMouse) {
  playtest::PlayWorld first;
  std::optional<playtest::PlayWorld> second;
  second.emplace();
  for (playtest::PlayWorld* w : {&first, &*second}) {
    playtest::Link(w->Node("A", {0, 0, 0}), w->Node("B", {10, 0, 0}));
    w->Mouse({0, 0, 0});
    w->Frame();
  }
  EXPECT_EQ(CharacterMovementController::Instance(first.world), first.character);
  EXPECT_EQ(CharacterMovementController::Instance(second->world), second->character);
  EXPECT_EQ(game::WaypointManager::Instance(second->world), second->manager);
  // Only the first world gets the press, at x 6 on its path from 0 to 10; both are then stepped,
  // so the second had its chance to react.
  first.PressAt({6, 0});
  first.Frame();
  second->Frame();
  EXPECT_TRUE(first.character->moving);
  EXPECT_FALSE(second->character->moving) << "a press in one world moves no other world's mouse";
  // Destroying the second world destroys its mouse too. The first world's registration and its
  // walk must both outlast that.
  second.reset();  // a whole world goes
  first.Frame();
  EXPECT_EQ(CharacterMovementController::Instance(first.world), first.character);
  EXPECT_TRUE(first.character->moving);
}

TEST(SingleInstances, ARefusedCharacterLeavesTheRegisteredOneIntactAndListening) {
  playtest::PlayWorld w;
  playtest::Link(w.Node("A", {0, 0, 0}), w.Node("B", {10, 0, 0}));
  CharacterMovementController& mouse = w.Mouse({2, 0, 0});
  w.Frame();
  auto& other = w.world.CreateGameObject("Other");
  other.GetTransform().SetPosition({7, 3, 0});
  // Held through a Ref because the newcomer is destroyed during the next frame: the Ref then tests
  // false, where a plain reference would dangle.
  engine::Ref<CharacterMovementController> refused = &other.AddComponent<CharacterMovementController>();
  w.Frame();
  EXPECT_FALSE(refused);
  EXPECT_EQ(CharacterMovementController::Instance(w.world), &mouse);
  EXPECT_EQ(game::ICameraTarget::Of(w.world), &mouse) << "the camera still follows the registered mouse";
  playtest::ExpectNear(w.MousePosition(), {2, 0, 0});
  engine::PointerEventData press;
  // Raises the world's background press directly. The mouse's pressed flag turns true only if its
  // listener is still connected after the newcomer was removed.
  game::BackgroundPress::Of(w.world).Invoke(press);
  EXPECT_TRUE(mouse.pressed);
}

/// One class that keeps a single instance (or a value copied from one) in its world.
struct Holder {
  const char* what;
  /// Makes one instance in `world` (its object's fields set before its creation step).
  std::function<Component&(World&)> make;
  /// Whether the world's value refers to instance `c` now.
  std::function<bool(World&, Component&)> holds;
  // Decides which of the two instances the test expects to stay: true for the character, false for
  // the cursor, where the newer one takes over.
  bool keepsFirst;        ///< the first instance stays registered; otherwise the latest does
  const char* refusal;    ///< the log line of a refused newcomer, or nullptr when none is refused
};

// Builds a factory for classes that need no fields set. The name is captured as a pointer, so it
// must outlive the returned function; the table passes string literals.
template <class T>
std::function<Component&(World&)> Simple(const char* name) {
  return [name](World& world) -> Component& { return world.CreateGameObject(name).AddComponent<T>(); };
}

// Turns a getter of the world's instance into a holds check that compares addresses, so a second
// object of the same class does not pass for the registered one.
template <class F>
std::function<bool(World&, Component&)> Is(F instance) {
  return [instance](World& world, Component& c) { return instance(world) == &c; };
}

// One camera on the manager's own object fills all three roles, which lets PublishedBy tell by
// that camera which manager the world's values came from.
Component& MakeCameraManager(World& world) {
  auto& go = world.CreateGameObject("CameraManager");
  go.SetActive(false);  // fields first: the manager publishes them at creation
  auto& camera = go.AddComponent<engine::Camera>();
  auto& manager = go.AddComponent<game::CameraManager>();
  manager.mainCamera = &camera;
  manager.guiCamera = &camera;
  manager.raycastCameras = {&camera};
  go.SetActive(true);
  return manager;
}

// The manager is checked through the values it publishes: main, GUI and raycast cameras must all
// be the camera on c's own object. A missing list gives false before its size is read.
bool PublishedBy(World& world, Component& c) {
  const engine::Camera* own = c.GetComponent<engine::Camera>();
  const auto& list = game::CameraManager::RAYCAST_CAMERAS(world);
  return game::CameraManager::MAIN_CAMERA(world) == own && game::CameraManager::GUI_CAMERA(world) == own && list &&
         list->size() == 1 && list->front() == own;
}

TEST(SingleInstances, AValueIsClearedOnlyByTheObjectItRefersTo) {
  using namespace game;
  // Each row pairs a factory with a check of the world's value. The fade row ignores the component
  // it is given, since AutoFade::Exists tells whether there is a fade and not which one.
  const Holder holders[] = {
      {"character", Simple<CharacterMovementController>("Mouse"),
       Is([](World& w) { return CharacterMovementController::Instance(w); }), true,
       "Destroying other CharacterMovementController"},
      {"waypoint manager", Simple<WaypointManager>("Graph"),
       Is([](World& w) { return WaypointManager::Instance(w); }), true,
       "Destroying other waypoint manager"},
      {"tab holder", Simple<TabHolder>("TabHolder"), Is([](World& w) { return TabHolder::Instance(w); }),
       true, "Destroying other tab holder"},
      {"audio controller", Simple<AudioController>("Audio"),
       Is([](World& w) { return AudioController::Instance(w); }), true,
       "Destroying other audio controller"},
      {"camera manager", MakeCameraManager, PublishedBy, false, nullptr},
      {"cursor", Simple<CursorPointer>("Cursor"),
       Is([](World& w) { return CursorPointer::Instance(w); }), false, nullptr},
      {"camera controller", Simple<CameraController>("Camera"),
       Is([](World& w) { return CameraController::Instance(w); }), false, nullptr},
      {"camera bounds controller", Simple<CameraBoundsController>("Bounds"),
       Is([](World& w) { return CameraBoundsController::Instance(w); }), false, nullptr},
      {"fade placed in a scene", Simple<AutoFade>("Fade"),
       [](World& w, Component&) { return AutoFade::Exists(w); },
       false, nullptr},
      {"scene settings", Simple<SceneAssetManager>("Settings"),
       Is([](World& w) { return SceneAssetManager::Instance(w); }), true, nullptr},
      {"game camera", Simple<GameCamera>("GameCamera"),
       Is([](World& w) { return GameCamera::Instance(w); }), true, nullptr},
      {"rate dialog", Simple<RateDialog>("RateDialog"),
       Is([](World& w) { return RateDialog::Existing(w); }), true, nullptr},
  };
  for (const Holder& h : holders) {
    SCOPED_TRACE(h.what);
    // A new world for each row, so neither instances nor log lines carry over from the row before.
    World world({.logToStderr = false});
    engine::Ref<Component> older = &h.make(world);
    engine::Ref<Component> newer = &h.make(world);
    world.Step(kFrame);
    // A row without a refusal looks for the common start "Destroying other", so a refusal line of
    // that form fails it; the other rows look for their own full line.
    EXPECT_EQ(world.GetLog().Contains(h.refusal ? h.refusal : "Destroying other"), h.refusal != nullptr);
    engine::Ref<Component> kept = h.keepsFirst ? older : newer;
    // For the character the older is kept and the newer is gone already; for the cursor the newer
    // is kept and the older still lives until it is destroyed below.
    engine::Ref<Component> gone = h.keepsFirst ? newer : older;
    ASSERT_TRUE(kept);
    EXPECT_EQ(static_cast<bool>(gone), h.refusal == nullptr) << "only a refused newcomer removes itself";
    EXPECT_TRUE(h.holds(world, *kept));
    // Where nothing was refused, the unregistered instance is destroyed here. Its cleanup must
    // compare before clearing, or it would wipe the value that belongs to the kept one.
    if (gone) world.Destroy(gone->GetGameObject());
    world.Step(kFrame);
    ASSERT_FALSE(gone);
    // Asserted and not just expected, because the next line dereferences it.
    ASSERT_TRUE(kept);
    EXPECT_TRUE(h.holds(world, *kept)) << "the other instance's destruction left the registered one";
  }
}

}  // namespace
