// The boat, frame by frame: climbing in (input held, arrival, speed 3, facing
// and rotation, the drawn boat hidden at 0.1 s, the wave band in front, rowing
// at 1.6 s), climbing out (back to swimming at 1.76 s with speed and sounds),
// presses while busy, and a boat the mouse cannot reach.
#include <functional>

#include "WaterWorld.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/navigation/BoatTrigger.h"

namespace playtest {
namespace {

using game::BoatTrigger;

/// The bay of WaterWorld with a surface network just below the water line and a boat on it.
struct BoatWorld : WaterWorld {
  BoatTrigger* boat = nullptr;
  engine::GameObject* drawnBoat = nullptr;
  engine::SpriteRenderer* waves = nullptr;
  engine::AudioSource* under = nullptr;
  engine::AudioSource* above = nullptr;
  engine::AudioSource* jumpIn = nullptr;

  explicit BoatWorld(Vector2 at = {-3, 1.5f}) : WaterWorld({}, 4, true, /*start=*/false) {
    MakeBoat(at);
    Start({-2, 0, 0}, 4);
  }

  void MakeBoat(Vector2 at) {
    Link(Node("S1", {-3.5f, 1.5f, 0}), Node("S2", {-1.5f, 1.5f, 0}));
    auto& go = world.CreateGameObject("Boat");
    go.SetActive(false);
    go.GetTransform().SetPosition(at);
    go.AddComponent<engine::BoxCollider2D>().size = {1, 0.5f};
    drawnBoat = &world.CreateGameObject("BoatDrawing", &go);
    waves = &world.CreateGameObject("Waves").AddComponent<engine::SpriteRenderer>();
    auto source = [&](const char* name) {
      auto& s = world.CreateGameObject(name).AddComponent<engine::AudioSource>();
      s.playOnAwake = false;
      s.loop = true;
      s.clip = stepClip.get();
      return &s;
    };
    under = source("UnderWater");
    above = source("AboveWater");
    jumpIn = source("JumpIn");
    boat = &go.AddComponent<BoatTrigger>();
    boat->boat = drawnBoat;
    boat->foreground = waves;
    boat->underWaterAmbient = under;
    boat->aboveWaterAmbient = above;
    boat->jumpInAudio = jumpIn;
    go.SetActive(true);
  }
  /// Frames until `done` holds (at most `limit`); the frames run.
  int FramesUntil(const std::function<bool()>& done, int limit = 600) {
    int n = 0;
    while (!done() && n < limit) {
      Frame();
      ++n;
    }
    return n;
  }
};

TEST(Boat, ClimbingInFrameByFrame) {
  BoatWorld w;
  CharacterMovementController& c = *w.character;
  w.boat->Press();
  EXPECT_TRUE(c.InputDisabled());
  EXPECT_FALSE(w.boat->hoverActive);
  EXPECT_EQ(w.boat->RunningRoutine(), BoatTrigger::Routine::in);
  w.FramesUntil([&] { return w.boat->IsIn(); });
  ASSERT_TRUE(w.boat->IsIn());
  EXPECT_LE(Vector2::Distance(w.MousePosition().XY(), {-3, 1.5f}), 0.01f);
  EXPECT_EQ(c.speed, 3);
  EXPECT_EQ(w.boat->originalSpeed, 4);
  ExpectNear(c.GetTransform().GetLocalScale(), {1, 1, 1});
  EXPECT_TRUE(c.FlippingDisabled());
  EXPECT_NEAR(c.GetTransform().GetRotation().EulerAngles().z, 0, 1e-4f);
  EXPECT_TRUE(c.GetAnimator()->GetBool("BoatIn"));
  EXPECT_FALSE(c.audioMovement->clip);
  EXPECT_FALSE(c.audioMovementEnd->clip);
  EXPECT_TRUE(w.jumpIn->IsPlaying());
  EXPECT_TRUE(w.above->IsPlaying());
  EXPECT_EQ(w.waves->sortingLayerName, "Background");
  const float in = w.world.GetTime().time;
  auto elapsed = [&] { return w.world.GetTime().time - in; };

  w.FramesUntil([&] { return !w.drawnBoat->IsActiveInHierarchy(); });
  EXPECT_NEAR(elapsed(), 0.1f, kFrame + 1e-4f);
  EXPECT_EQ(w.waves->sortingLayerName, "Foreground");
  EXPECT_TRUE(c.InputDisabled());

  const float hidden = elapsed();
  w.FramesUntil([&] { return w.boat->RunningRoutine() == BoatTrigger::Routine::none; });
  EXPECT_NEAR(elapsed() - hidden, 1.5f, kFrame + 1e-4f);  // each wait within a frame
  EXPECT_EQ(c.CurrentMovementType(), CharacterMovementController::MovementType::Waypoints);
  EXPECT_FALSE(c.InputDisabled());
  EXPECT_TRUE(w.boat->hoverActive);
  // The fade-in of a one-second fade takes five: a third of the way after 1.6 s.
  EXPECT_NEAR(w.above->volume, elapsed() / 5, 0.02f);
  EXPECT_FALSE(w.under->IsPlaying());

  // Rowing: the boat travels with the mouse along the surface.
  w.PressAt({-1.6f, 1.5f});
  w.Frames(40);
  EXPECT_GT(w.MousePosition().x, -2.5f);
  ExpectNear(w.boat->GetTransform().GetPosition(), w.MousePosition());
}

TEST(Boat, ClimbingOutBringsBackSwimmingSpeedAndSounds) {
  BoatWorld w;
  CharacterMovementController& c = *w.character;
  w.boat->Press();
  w.FramesUntil([&] { return w.boat->RunningRoutine() == BoatTrigger::Routine::none; });
  ASSERT_TRUE(w.boat->IsIn());
  w.boat->Press();
  EXPECT_EQ(w.boat->RunningRoutine(), BoatTrigger::Routine::out);
  w.Frame();
  EXPECT_FALSE(w.boat->IsIn());
  EXPECT_TRUE(c.GetAnimator()->GetBool("BoatOut"));
  EXPECT_EQ(c.audioMovement->clip.Get(), w.stepClip.get());
  EXPECT_EQ(c.audioMovementEnd->clip.Get(), w.stopClip.get());
  EXPECT_TRUE(c.audioMovement->IsPaused());
  const float out = w.world.GetTime().time;
  auto elapsed = [&] { return w.world.GetTime().time - out; };
  w.FramesUntil([&] { return w.drawnBoat->IsActiveInHierarchy(); });
  EXPECT_NEAR(elapsed(), 1.66f, kFrame + 1e-4f);
  EXPECT_EQ(c.CurrentMovementType(), CharacterMovementController::MovementType::Waypoints);
  const float shown = elapsed();
  w.FramesUntil([&] { return w.boat->RunningRoutine() == BoatTrigger::Routine::none; });
  EXPECT_NEAR(elapsed() - shown, 0.1f, kFrame + 1e-4f);
  EXPECT_EQ(c.CurrentMovementType(), CharacterMovementController::MovementType::Swimming);
  EXPECT_EQ(c.speed, 4);
  EXPECT_FALSE(c.InputDisabled());
  EXPECT_FALSE(c.FlippingDisabled());
  EXPECT_EQ(w.waves->sortingLayerName, "Background");
  EXPECT_TRUE(w.under->IsPlaying());
  // Swimming again.
  w.character->SwimToTarget({-3, 0});
  w.SwimToRest();
  ExpectNear(w.MousePosition(), {-3, 0, 0});
}

TEST(Boat, PressesWhileBusyAreIgnoredOrHeldForAfter) {
  BoatWorld w;
  w.boat->Press();
  w.Frame();
  w.boat->Press();  // the second of a double press
  EXPECT_EQ(w.boat->RunningRoutine(), BoatTrigger::Routine::in);
  w.PressAt({-1.6f, 1.5f});  // elsewhere: held by the disabled input
  w.FramesUntil([&] { return w.boat->IsIn(); });
  EXPECT_TRUE(w.character->pressed);
  w.FramesUntil([&] { return w.boat->RunningRoutine() == BoatTrigger::Routine::none; });
  EXPECT_TRUE(w.boat->IsIn());  // not out again: the double press did nothing
  w.Frame();
  EXPECT_FALSE(w.character->pressed);
  EXPECT_TRUE(w.character->movementSequence);  // the held press became a walk on the surface
}

TEST(Boat, AnUnreachableBoatGivesInputAndHoverBack) {
  BoatWorld w({2.5f, 1.5f});  // beyond the rock: the straight swim runs into it
  w.boat->Press();
  w.FramesUntil([&] { return w.boat->RunningRoutine() == BoatTrigger::Routine::none; });
  EXPECT_FALSE(w.boat->IsIn());
  EXPECT_FALSE(w.character->InputDisabled());
  EXPECT_TRUE(w.boat->hoverActive);
  EXPECT_EQ(w.LogCount("cannot reach the boat"), 1);
  EXPECT_LE(w.MousePosition().x, -1.0f);
  EXPECT_EQ(w.character->speed, 4);
  // Pressing again tries again (and fails the same way), nothing stays held.
  w.boat->Press();
  EXPECT_EQ(w.boat->RunningRoutine(), BoatTrigger::Routine::in);
  w.Frames(3);
  EXPECT_EQ(w.boat->RunningRoutine(), BoatTrigger::Routine::none);
}

}  // namespace
}  // namespace playtest
