// Control of the character from outside the frame: teleporting (before the
// first frame, and during a walk), presses deferred while a card is open or
// input is disabled, the single instance, and what the scene settings set.
#include "../camera/PlayWorld.h"
#include "game/encyclopedia/TabHolder.h"

namespace playtest {
namespace {

/// A(0,0) - B(10,0); B gives the camera an upward offset of 1.
struct TeleportWorld : PlayWorld {
  TeleportWorld() { Link(Node("A", {0, 0, 0}), Node("B", {10, 0, 0}, true, {0, 1, 0})); }
};

TEST(CharacterControl, TeleportBeforeTheFirstFrameSnapsToTheGraphOnceTheManagerIsKnown) {
  TeleportWorld w;
  w.Mouse({0, 0, 0});
  w.character->Teleport({6, 2, 0});
  // No first frame yet, so no waypoint manager: the character stands where it was put.
  ExpectNear(w.MousePosition(), {6, 2, 0});
  w.Frame();
  ExpectNear(w.MousePosition(), {6, 0, 0});
  ExpectNear(w.character->targetPosition, {6, 0, 0});
  ExpectNear(w.character->targetCameraPosition, {6, 0.6f, 0});  // the blended node offset
  ExpectNear(w.CameraPosition(), {6, 0.6f, -10});
  w.Frames(30);
  ExpectNear(w.MousePosition(), {6, 0, 0});
}

TEST(CharacterControl, TeleportDuringAWalkStopsItForGood) {
  TeleportWorld w;
  w.Mouse({0, 0, 0});
  w.Frame();
  ASSERT_TRUE(w.character->FindWaypoinstPath({10, 0}));
  w.Frames(10);
  w.character->Teleport({2, 0, 0});
  ExpectNear(w.CameraPosition(), {2, 0.2f, -10});  // already known manager: at once
  w.Frames(60);
  ExpectNear(w.MousePosition(), {2, 0, 0});
  EXPECT_FALSE(w.character->moving);
}

TEST(CharacterControl, APressWhileACardIsOpenOrInputIsDisabledIsHandledLaterWithThatFramesPointer) {
  for (bool byCard : {true, false}) {
    SCOPED_TRACE(byCard ? "card open" : "input disabled");
    TeleportWorld w;
    auto& holder = w.world.CreateGameObject("TabHolder").AddComponent<game::TabHolder>();
    w.Mouse({0, 0, 0});
    w.Frame();
    if (byCard) holder.opened = true;
    else w.character->SetInputDisabled(true);
    w.PressAt({8, 0});
    w.Frames(5);
    EXPECT_FALSE(w.character->moving);
    EXPECT_TRUE(w.character->pressed);
    w.PointAt({4, 0});
    if (byCard) holder.opened = false;
    else w.character->SetInputDisabled(false);
    w.Frame();
    EXPECT_TRUE(w.character->moving);
    EXPECT_FALSE(w.character->pressed);
    ExpectNear(w.character->targetPosition, {4, 0, 0}, 2e-3f);
  }
}

TEST(CharacterControl, WithoutATabHolderPressesAreHandled) {
  TeleportWorld w;
  w.Mouse({0, 0, 0});
  w.Frame();
  w.PressAt({4, 0});
  w.Frame();
  EXPECT_TRUE(w.character->moving);
}

TEST(CharacterControl, ASecondControllerLogsAndRemovesItself) {
  TeleportWorld w;
  CharacterMovementController& first = w.Mouse({0, 0, 0});
  engine::GameObject& otherObject = w.world.CreateGameObject("Other");
  otherObject.GetTransform().SetPosition({5, 3, 0});  // off the graph: a Start would snap it onto A-B
  engine::Ref<CharacterMovementController> other = &otherObject.AddComponent<CharacterMovementController>();
  EXPECT_TRUE(w.world.GetLog().Contains("Destroying other CharacterMovementController"));
  w.Frame();
  EXPECT_FALSE(other);
  ExpectNear(otherObject.GetTransform().GetPosition(), {5, 3, 0});
  EXPECT_EQ(CharacterMovementController::Instance(w.world), &first);
}

TEST(CharacterControl, TheSceneSettingsChooseTheMovementType) {
  TeleportWorld w;
  w.settings->movementType = CharacterMovementController::MovementType::Swimming;
  w.Mouse({3, 2, 0});
  w.Frame();
  EXPECT_EQ(w.character->CurrentMovementType(), CharacterMovementController::MovementType::Swimming);
  ExpectNear(w.MousePosition(), {3, 2, 0});  // a swimmer is not put on the graph
}

TEST(CharacterControl, TheSnapshotDescribesTheCharacter) {
  TeleportWorld w;
  EXPECT_TRUE(CharacterMovementController::SnapshotJson(w.world).is_null());
  w.Mouse({0, 0, 0}).SetInputDisabled(true);
  w.Frame();
  const auto json = CharacterMovementController::SnapshotJson(w.world);
  EXPECT_EQ(json["movementType"], "Waypoints");
  EXPECT_EQ(json["inputDisabled"], true);
  EXPECT_EQ(json["moving"], false);
  EXPECT_EQ(json["speed"], 7.0);
  EXPECT_EQ(json["scale"], nlohmann::json::parse("[1.0, 1.0, 1.0]"));
}

}  // namespace
}  // namespace playtest
