// Postures and idles: the posture areas set and toggle "stance" only for the
// mouse; idle variations drawn from the shared generator in their shares, and
// the plain idle again as soon as the mouse moves or holds the lens.
#include <array>

#include "WaterWorld.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/navigation/CharacterIdle.h"
#include "game/navigation/CharacterTrigger.h"
#include "game/navigation/StanceChanger.h"

namespace playtest {
namespace {

// Gives the mouse a collider and adds a second one on an unrelated object, so a test can show that
// a posture change depends on whose collider is passed in.
struct StanceWorld : WaterWorld {
  engine::BoxCollider2D* mouseCollider = nullptr;
  engine::BoxCollider2D* stone = nullptr;
  StanceWorld() {
    auto& body = character->GetGameObject().AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::RigidbodyType2D::Kinematic;  // as on the mouse template
    body.gravityScale = 0;
    mouseCollider = &character->GetGameObject().AddComponent<engine::BoxCollider2D>();
    stone = &world.CreateGameObject("Stone").AddComponent<engine::BoxCollider2D>();
  }
  [[nodiscard]] int Stance() const { return character->GetAnimator()->GetInteger("stance"); }
};

// The digits in the method names are not the stance values: To2 sets 1 and To4 sets 0. The two
// ignored To4 calls are made while the stance is 1, so a wrongly accepted one would show up as 0.
TEST(Stances, TheChangerSetsEachPostureForTheMouseOnly) {
  StanceWorld w;
  auto& changer = w.world.CreateGameObject("Tunnel").AddComponent<game::StanceChanger>();
  changer.ChangeStanceToSwim(w.mouseCollider);
  EXPECT_EQ(w.Stance(), 2);
  changer.ChangeStanceTo2(w.mouseCollider);
  EXPECT_EQ(w.Stance(), 1);
  changer.ChangeStanceTo4(w.stone);  // not the mouse
  changer.ChangeStanceTo4(nullptr);
  EXPECT_EQ(w.Stance(), 1);
  changer.ChangeStanceTo4(w.mouseCollider);
  EXPECT_EQ(w.Stance(), 0);
}

TEST(Stances, EachPassageThroughACharacterTriggerTogglesThePosture) {
  StanceWorld w;
  auto& mouth = w.world.CreateGameObject("BurrowMouth").AddComponent<game::CharacterTrigger>();
  mouth.stance = true;
  mouth.stanceFrom = 1;
  mouth.stanceTo = 0;
  w.character->GetAnimator()->SetInteger("stance", 0);  // already stanceTo: goes to stanceFrom
  mouth.OnTriggerEnter2D(*w.mouseCollider);
  EXPECT_EQ(w.Stance(), 1);
  mouth.OnTriggerEnter2D(*w.mouseCollider);
  EXPECT_EQ(w.Stance(), 0);
  // The stance equals stanceTo here, so an accepted entry would flip it to 1. The same holds for
  // the last call, where only the cleared stance flag keeps it at 0.
  mouth.OnTriggerEnter2D(*w.stone);
  EXPECT_EQ(w.Stance(), 0);
  mouth.stance = false;
  mouth.OnTriggerEnter2D(*w.mouseCollider);
  EXPECT_EQ(w.Stance(), 0);
}

// No handler is called by hand; stepping the world has to report the overlap. A second reported
// entry would toggle the stance back to 0.
TEST(Stances, TheCharacterTriggerHearsTheMouseThroughPhysics) {
  StanceWorld w;
  auto& area = w.world.CreateGameObject("Hall");
  area.GetTransform().SetPosition({-2, 0, 0});
  area.AddComponent<engine::BoxCollider2D>().isTrigger = true;
  auto& hall = area.AddComponent<game::CharacterTrigger>();
  hall.stance = true;
  hall.stanceFrom = 0;
  hall.stanceTo = 1;
  w.Frames(2);
  EXPECT_EQ(w.Stance(), 1);
}

struct IdleWorld : WaterWorld {
  game::CharacterIdle* idle = nullptr;
  IdleWorld() {
    auto& go = character->GetGameObject();
    // Inactive while the component is added and wired, so it first becomes active with both
    // references set.
    go.SetActive(false);
    idle = &go.AddComponent<game::CharacterIdle>();
    idle->animator = character->GetAnimator();
    idle->characterMovementController = character;
    go.SetActive(true);
  }
  [[nodiscard]] float IdleVar() const { return character->GetAnimator()->GetFloat("idleVar"); }
};

TEST(Idle, IdleFinishedDrawsFromTheSharedGeneratorInItsShares) {
  IdleWorld w;
  w.world.GetRandom().Seed(2027);
  // A twin generator with the same seed predicts each draw, so the order and number of draws
  // matter as well as the values.
  engine::Random same(2027);
  std::array<int, 5> counts{};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    w.idle->IdleFinished();
    const float v = same.Value();
    // Range is drawn only when v is at most 0.6: 0.7 gives the plain idle after one draw, 0.3
    // takes a second draw for 1 to 4. An extra draw on either side would put the generators out of
    // step.
    const float expected = v > 0.6f ? 0.0f : static_cast<float>(same.Range(1, 5));
    ASSERT_EQ(w.IdleVar(), expected) << "draw " << i;
    ++counts[static_cast<std::size_t>(w.IdleVar())];
  }
  // The 60% left for variations is split evenly over four, 15% each.
  EXPECT_NEAR(counts[0] / double(kDraws), 0.40, 0.015);
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_NEAR(counts[k] / double(kDraws), 0.15, 0.015) << "variation " << k;
}

TEST(Idle, MovingOrHoldingTheLensGoesBackToThePlainIdle) {
  IdleWorld w;
  engine::Animator& animator = *w.character->GetAnimator();
  animator.SetFloat("idleVar", 3);
  w.Frame();
  EXPECT_EQ(w.IdleVar(), 3);  // standing still keeps the variation
  w.character->SwimToTarget({-3, 0});
  w.Frames(2);
  EXPECT_EQ(w.IdleVar(), 0);
  // The swim must end first, or movement alone could reset idleVar and the lens check would prove
  // nothing.
  w.SwimToRest();
  animator.SetFloat("idleVar", 2);
  animator.SetBool("lupa", true);
  w.Frame();
  EXPECT_EQ(w.IdleVar(), 0);
}

}  // namespace
}  // namespace playtest
