// Gamepad play: steering thresholds (0.5 counts, 0.49 does not, either sign),
// the marker's threshold, travel, clamp and first showing, the triggers — a
// held right trigger presses once, the lens state opens cards and shows the
// lens marks, an open card is closed and freezes the marker — and steering
// that cancels a walk started by a press.
#include "../camera/PlayWorld.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/GamepadController.h"
#include "game/input/GamepadMarker.h"
#include "game/input/IGamepadPressable.h"
#include "game/input/IMarkerLens.h"
#include "game/interaction/ICardHost.h"

namespace playtest {
namespace {

using game::GamepadMarker;
using State = GamepadMarker::state;

/// Counts the marker's presses and whether they came as the lens.
struct Creature : engine::Component, game::IGamepadPressable {
  int presses = 0, lensPresses = 0;
  void GamepadPressed(bool asLens) override { ++(asLens ? lensPresses : presses); }
};

struct FakeCards : engine::Component, game::ICardHost {
  bool opened = false;
  int closes = 0;
  std::string lastOpened;
  void Awake() override { ICardHost::Register(*this); }
  [[nodiscard]] bool IsOpened() const override { return opened; }
  void Open(const std::string& tab) override { lastOpened = tab, opened = true; }
  void Close() override { ++closes, opened = false; }
};

struct FakeLens : engine::Component, game::IMarkerLens {
  bool marksShown = false, shown = true;
  void Awake() override { IMarkerLens::Register(*this); }
  void ShowLensMarkers() override { marksShown = true; }
  void HideLensMarkers() override { marksShown = false; }
  void Show() override { shown = true; }
  void Hide() override { shown = false; }
};

/// A walk A(-5,0)..B(5,0) with the mouse at 0; the gamepad controller with a marker made as
/// the template makes it (under the interface camera, images hidden); a creature at (1, 1).
struct GamepadWorld : PlayWorld {
  static constexpr float kMarkerSpeed = 0.1f;
  game::GamepadController* pad = nullptr;
  GamepadMarker* marker = nullptr;
  Creature* creature = nullptr;
  FakeCards* cards = nullptr;
  FakeLens* lens = nullptr;

  explicit GamepadWorld(bool withLens = true, bool withMarker = true) {
    Link(Node("A", {-5, 0, 0}), Node("B", {5, 0, 0}));
    Mouse({0, 0, 0});
    cards = &world.CreateGameObject("Cards").AddComponent<FakeCards>();
    if (withLens) lens = &world.CreateGameObject("Lens").AddComponent<FakeLens>();
    auto& creatureObject = world.CreateGameObject("Creature");
    creatureObject.GetTransform().SetPosition({1, 1, 0});
    creatureObject.AddComponent<engine::BoxCollider2D>().size = {0.5f, 0.5f};
    creatureObject.AddComponent<engine::SpriteRenderer>().sortingOrder = 5;  // drawn over the ground
    // As the game's renderer orders them: a drawing's order in its layer.
    physics.SetSortKeyFunction([](const engine::GameObject& o) {
      const auto* r = o.GetComponent<engine::SpriteRenderer>();
      return engine::SortKey{0, r ? r->sortingOrder : 0, 0};
    });
    creature = &creatureObject.AddComponent<Creature>();
    if (withMarker) {
      MakeMarker();
    } else {  // resources without the marker's template
      auto& registry = world.AddSystem<engine::TypeRegistry>();
      world.AddSystem<engine::Resources>(world, registry, std::vector<std::string>{NIBBLET_BINARY_DIR "/no-such-folder"});
    }
    auto& go = world.CreateGameObject("Gamepad");
    pad = &go.AddComponent<game::GamepadController>();
    pad->guiCamera = camera;
    pad->markerSpeed = kMarkerSpeed;
    Frame();
  }
  void MakeMarker() {
    auto& go = world.CreateGameObject("GamepadMarker", cameraObject);
    go.SetActive(false);
    go.GetTransform().SetLocalPosition({0, 0, GamepadMarker::kDepth});
    marker = &go.AddComponent<GamepadMarker>();
    marker->center = &world.CreateGameObject("center", &go);
    marker->gamepadMarker = &world.CreateGameObject("Marker", &go);
    marker->lens = &world.CreateGameObject("LensImage", &go);
    go.SetActive(true);
  }
  void Hold(const std::string& axis, float value) { input.Inject(engine::PlatformEvent::Axis(axis, value)); }
  [[nodiscard]] Vector3 MarkerAt() const { return marker->CenterPosition(); }
  /// Holds the cursor axes until the marker's hot spot is over world point `p` (camera still).
  void SteerTo(Vector2 p) {
    for (int i = 0; i < 200; ++i) {
      const Vector2 gap = p - MarkerAt().XY();
      if (gap.Magnitude() < kMarkerSpeed) break;
      const Vector2 v = gap.Magnitude() > kMarkerSpeed / 0.6f ? gap.Normalized() : gap / kMarkerSpeed;
      Hold("Cursor X", v.x);
      Hold("Cursor Y", v.y);
      Frame();
    }
    Hold("Cursor X", 0);
    Hold("Cursor Y", 0);
    Frame();
  }
  void PullRight() {
    Hold("Trigger Right", 1);
    Frame();
    Hold("Trigger Right", 0);
    Frame();
  }
};

TEST(Gamepad, SteeringCountsFromHalfADeflectionEitherWay) {
  struct Case {
    const char* axis;
    float value;
    bool steers;
  };
  const Case cases[] = {{"Horizontal", 0.5f, true},  {"Horizontal", 0.49f, false}, {"Horizontal", -0.5f, true},
                        {"Vertical", 0.5f, true},    {"Vertical", -0.49f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.axis) + " " + std::to_string(c.value));
    GamepadWorld w;
    w.Hold(c.axis, c.value);
    w.Frames(2);
    EXPECT_EQ(w.character->moving, c.steers);
    const bool horizontal = std::string(c.axis) == "Horizontal";
    if (horizontal) {
      EXPECT_EQ(w.MousePosition().x != 0, c.steers);
    }
    if (horizontal && c.steers) {
      EXPECT_EQ(w.MousePosition().x < 0, c.value < 0);
    }
  }
}

TEST(Gamepad, TheMarkerMovesAboveHalfADeflectionPerFrameAndShowsOnItsFirstMove) {
  struct Case {
    float x, y;
    bool moves;
  };
  const Case cases[] = {{0.5f, 0, false}, {0.51f, 0, true}, {-0.8f, 0, true}, {0.2f, -0.6f, true}, {0, 0.5f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    GamepadWorld w;
    const Vector3 start = w.MarkerAt();
    EXPECT_FALSE(w.marker->Visible());
    EXPECT_FALSE(w.marker->gamepadMarker->IsActiveInHierarchy());
    w.Hold("Cursor X", c.x);
    w.Hold("Cursor Y", c.y);
    w.Frames(3);
    const Vector3 want = c.moves ? start + Vector3{c.x, c.y, 0} * (3 * GamepadWorld::kMarkerSpeed) : start;
    ExpectNear(w.MarkerAt(), want, 1e-4f);
    EXPECT_EQ(w.marker->Visible(), c.moves);
    EXPECT_EQ(w.marker->gamepadMarker->IsActiveInHierarchy(), c.moves);
  }
}

TEST(Gamepad, TheMarkerStaysInsideTheInterfaceView) {
  GamepadWorld w;
  w.Hold("Cursor X", 1);
  w.Hold("Cursor Y", -1);
  w.Frames(300);
  const Vector3 eye = w.CameraPosition();
  const float halfWidth = w.camera->orthographicSize * w.camera->GetAspect();
  EXPECT_NEAR(w.MarkerAt().x, eye.x + halfWidth, 1e-3f);
  EXPECT_NEAR(w.MarkerAt().y, eye.y - w.camera->orthographicSize, 1e-3f);
}

TEST(Gamepad, AHeldRightTriggerPressesOnceAndAgainAfterARelease) {
  GamepadWorld w;
  // The background under the creature, made after it: the first collider at the point, though
  // a tap there reaches the creature drawn over it.
  w.Area("Meadow", {0, 0}, {40, 40}, true);
  w.SteerTo({1, 1});
  w.Hold("Trigger Right", 0.9f);
  w.Frames(10);
  EXPECT_EQ(w.creature->presses, 1);
  EXPECT_TRUE(w.pad->rightTriggerPressed);
  w.Hold("Trigger Right", 0.5f);  // exactly half is released
  w.Frame();
  EXPECT_FALSE(w.pad->rightTriggerPressed);
  w.Hold("Trigger Right", 1);
  w.Frame();
  EXPECT_EQ(w.creature->presses, 2);
  EXPECT_EQ(w.creature->lensPresses, 0);
}

TEST(Gamepad, TheLeftTriggerMakesTheMarkerTheLens) {
  GamepadWorld w;
  w.SteerTo({1, 1});
  w.Hold("Trigger Left", 1);
  w.Frame();
  EXPECT_EQ(w.marker->curState, State::lens);
  EXPECT_TRUE(w.marker->lens->IsActiveInHierarchy());
  EXPECT_FALSE(w.marker->gamepadMarker->IsActiveInHierarchy());
  EXPECT_TRUE(w.lens->marksShown);
  EXPECT_FALSE(w.lens->shown);
  w.PullRight();
  EXPECT_EQ(w.creature->lensPresses, 1);
  EXPECT_EQ(w.creature->presses, 0);
  // Over a collider that is not pressable, or nothing: nothing happens.
  w.SteerTo({-1, 1});
  w.world.CreateGameObject("Rock").AddComponent<engine::BoxCollider2D>();
  w.PullRight();
  EXPECT_EQ(w.creature->lensPresses, 1);
  w.Hold("Trigger Left", 0);
  w.Frame();
  EXPECT_EQ(w.marker->curState, State::basic);
  EXPECT_FALSE(w.lens->marksShown);
  EXPECT_TRUE(w.lens->shown);
}

TEST(Gamepad, WithoutALensTheMarkerOnlyChangesItsLook) {
  GamepadWorld w(/*withLens=*/false);
  w.Hold("Cursor X", 1);
  w.Hold("Trigger Left", 1);
  w.Frame();
  EXPECT_EQ(w.marker->curState, State::lens);
  EXPECT_TRUE(w.marker->lens->IsActiveInHierarchy());
}

TEST(Gamepad, WithACardOpenTheRightTriggerClosesItAndTheMarkerIsFrozen) {
  GamepadWorld w;
  w.SteerTo({1, 1});
  w.cards->opened = true;
  const Vector3 at = w.MarkerAt();
  w.Hold("Cursor X", 1);
  w.Hold("Trigger Left", 1);
  w.Frames(3);
  ExpectNear(w.MarkerAt(), at);
  EXPECT_EQ(w.marker->curState, State::basic);
  w.Hold("Cursor X", 0);
  w.PullRight();
  EXPECT_EQ(w.cards->closes, 1);
  EXPECT_EQ(w.creature->presses, 0);  // the pull that closed the card pressed nothing
  EXPECT_EQ(w.marker->curState, State::lens);  // back to following the left trigger
}

TEST(Gamepad, AMarkerThatCannotBeMadeIsReportedOnceAndSteeringStillWorks) {
  GamepadWorld w(/*withLens=*/true, /*withMarker=*/false);
  EXPECT_EQ(w.world.GetLog().CountStartingWith("Cannot load resource Prefabs/Game/GamepadMarker"), 1);
  const auto before = w.world.GetLog().Lines().size();
  w.Hold("Cursor X", 1);
  w.Hold("Horizontal", 1);
  w.Frames(30);
  EXPECT_EQ(GamepadMarker::Existing(w.world), nullptr);
  EXPECT_EQ(w.world.GetLog().Lines().size(), before);  // not asked again
  EXPECT_GT(w.MousePosition().x, 1);  // steering the mouse does not need the marker
}

TEST(Gamepad, SteeringCancelsAWalkStartedByAPress) {
  GamepadWorld w;
  w.PressAt({4, 0});
  w.Frames(2);
  ASSERT_TRUE(w.character->movementSequence);
  w.Hold("Horizontal", -1);
  w.Frame();
  EXPECT_FALSE(w.character->movementSequence);
  const float x = w.MousePosition().x;
  w.Frames(5);
  EXPECT_LT(w.MousePosition().x, x);
  // A press made while steering waits until the stick is let go.
  w.PressAt({-3, 0});
  w.Frames(3);
  EXPECT_TRUE(w.character->pressed);
  w.Hold("Horizontal", 0);
  w.Frame();
  EXPECT_FALSE(w.character->pressed);
  EXPECT_TRUE(w.character->movementSequence);
}

TEST(Gamepad, TheKeysPlayAsTheTriggersAndTheArrowsCarryTheLensWhileLHoldsIt) {
  GamepadWorld w;
  auto key = [&](engine::KeyCode k, bool down) {
    w.input.Inject(engine::PlatformEvent::Key(down ? engine::PlatformEventType::KeyDown : engine::PlatformEventType::KeyUp, k));
  };
  auto tap = [&](engine::KeyCode k) {
    key(k, true);
    w.Frame();
    key(k, false);
    w.Frame();
  };
  tap(engine::KeyCode::L);
  EXPECT_EQ(w.marker->curState, State::lens);
  EXPECT_TRUE(w.marker->Visible()) << "the marker shows as soon as the keys use it";
  EXPECT_TRUE(w.lens->marksShown);
  // While L holds the lens the arrows move the marker, per frame as the stick does, not the mouse.
  const Vector3 start = w.MarkerAt();
  key(engine::KeyCode::RightArrow, true);
  w.Frames(4);
  key(engine::KeyCode::RightArrow, false);
  w.Frame();
  ExpectNear(w.MarkerAt(), start + Vector3{4 * GamepadWorld::kMarkerSpeed, 0, 0}, 1e-4f);
  EXPECT_EQ(w.MousePosition().x, 0);
  // Over the creature Space opens its card; held, it acts once.
  w.SteerTo({1, 1});
  key(engine::KeyCode::Space, true);
  w.Frames(5);
  key(engine::KeyCode::Space, false);
  w.Frame();
  EXPECT_EQ(w.creature->lensPresses, 1);
  tap(engine::KeyCode::L);
  EXPECT_EQ(w.marker->curState, State::basic);
  EXPECT_TRUE(w.lens->shown);
  tap(engine::KeyCode::Space);
  EXPECT_EQ(w.creature->presses, 1);
  // With the lens put away the arrows steer again and leave the marker.
  const Vector3 before = w.marker->GetTransform().GetLocalPosition();
  key(engine::KeyCode::RightArrow, true);
  w.Frames(3);
  EXPECT_GT(w.MousePosition().x, 0);
  ExpectNear(w.marker->GetTransform().GetLocalPosition(), before, 1e-4f);
}

}  // namespace
}  // namespace playtest
