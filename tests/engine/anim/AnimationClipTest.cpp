// Clips on an animator: curves on the object and its descendants, active
// flags, sprite colour and swaps, cross-fades, layers, and events.
#include "AnimFixture.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace animtest {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// The tests fill the fixture's controller, attach the animator and compare sampled values at known
// times. Because the first frame samples time 0, the expected numbers belong to one step less than
// the frames run.
class AnimationClips : public AnimFixture {};

TEST_F(AnimationClips, CurvesDriveDescendantsByPath) {
  AnimationClip& c = Clip(1, false);
  c.curves.push_back({"Body/Head", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 90), {}, {}, {}});
  // A vector property takes its parts from the last three curves instead of the single one. Here x
  // is 2, y is 3 and z is left empty, so the scale's z must stay at 1.
  ClipCurve together{"Body", "localScale", {}, AnimationCurve::Constant(0, 1, 2), AnimationCurve::Constant(0, 1, 3), {}};
  c.curves.push_back(together);
  c.curves.push_back({"", "position.y", AnimationCurve::Linear(0, 0, 1, -4), {}, {}, {}});
  c.curves.push_back({"Body/Missing", "localPosition.x", AnimationCurve::Constant(0, 1, 5), {}, {}, {}});
  c.curves.push_back({"", "wobble", AnimationCurve::Constant(0, 1, 5), {}, {}, {}});
  State("Nod", &c);
  Attach();
  Frames(6);
  // Six frames reach 0.5 s, half of the way from 0 to 90 degrees.
  EXPECT_NEAR(head->GetTransform().GetLocalEulerAngles().z, 45, 1e-3f);
  Vector3 scale = actor.Find("Body")->GetTransform().GetLocalScale();
  EXPECT_EQ(scale, Vector3(2, 3, 1)) << "z has no curve and keeps its value";
  EXPECT_NEAR(actor.GetTransform().GetLocalPosition().y, -2, 1e-4f);
  // The bad path and the bad property are each reported once over six frames, and the other curves
  // of the clip still apply.
  EXPECT_EQ(world.GetLog().CountStartingWith("Animation: no object 'Body/Missing' under 'Actor'"), 1);
  EXPECT_EQ(world.GetLog().CountStartingWith("Animation clip '': unknown property 'wobble'"), 1);
}

TEST_F(AnimationClips, ActiveFlagColourAndSpriteKeys) {
  auto& hat = world.CreateGameObject("Hat", &actor);
  auto& renderer = actor.AddComponent<SpriteRenderer>();
  auto a = std::make_unique<Sprite>();
  auto b = std::make_unique<Sprite>();
  AnimationClip& c = Clip(1, false);
  // Constant interpolation holds a key until the next one, so the flag is on up to 0.5 s and off
  // from there.
  c.curves.push_back({"Hat", "active", AnimationCurve({{0, 1}, {0.5f, 0}}, CurveInterpolation::Constant), {}, {}, {}});
  c.curves.push_back({"", "alpha", AnimationCurve::Linear(0, 1, 1, 0), {}, {}, {}});
  c.spriteCurves.push_back({"", {{0, Ref<Sprite>(a.get())}, {0.5f, Ref<Sprite>(b.get())}}});
  State("Fade", &c);
  Attach();
  Frames(3);  // t = 0.2
  EXPECT_TRUE(hat.IsActiveSelf());
  EXPECT_EQ(renderer.sprite.Get(), a.get());
  EXPECT_NEAR(renderer.color.a, 0.8f, 1e-4f);
  EXPECT_EQ(renderer.color.r, 1.0f) << "only alpha is keyed";
  Frames(4);  // t = 0.6
  EXPECT_FALSE(hat.IsActiveSelf());
  EXPECT_EQ(renderer.sprite.Get(), b.get());
  EXPECT_NEAR(renderer.color.a, 0.4f, 1e-4f);
}

TEST_F(AnimationClips, CrossFadeBlendsAndSwitchesDiscreteValuesHalfway) {
  Param("Go", Type::Trigger);
  auto& hat = world.CreateGameObject("Hat", &actor);
  AnimationClip& left = Clip(1, true);
  left.curves.push_back({"", "localPosition.x", AnimationCurve::Constant(0, 1, 0), {}, {}, {}});
  AnimationClip& right = Clip(1, true);
  right.curves.push_back({"", "localPosition.x", AnimationCurve::Constant(0, 1, 10), {}, {}, {}});
  right.curves.push_back({"Hat", "active", AnimationCurve::Constant(0, 1, 0), {}, {}, {}});
  State("Left", &left).transitions.push_back(To("Right", {Cond(Mode::If, "Go")}));
  // Set through the index because push_back on the line above returns nothing to hold on to. The
  // fade lasts 1 s, so its weight equals the seconds since it began.
  controller.layers[0].states[0].transitions[0].duration = 1;
  State("Right", &right);
  Attach();
  Frames(2);
  animator->SetTrigger("Go");
  // The frame that takes the trigger starts the fade at weight 0, so x is still Left's 0.
  Frames(1);
  EXPECT_NEAR(X(), 0, 1e-4f);
  Frames(4);  // 0.4 s into the fade
  // Weight 0.4 between 0 and 10 gives 4. The hat's flag cannot be mixed and stays as it was while
  // the weight is below one half.
  EXPECT_NEAR(X(), 4, 1e-3f);
  EXPECT_TRUE(hat.IsActiveSelf());
  // Weight 0.6: x is 6, and the flag now takes Right's value.
  Frames(2);
  EXPECT_NEAR(X(), 6, 1e-3f);
  EXPECT_FALSE(hat.IsActiveSelf());
  Frames(5);
  EXPECT_NEAR(X(), 10, 1e-4f);
  EXPECT_TRUE(Current("Right"));
}

TEST_F(AnimationClips, HigherLayersBlendOverLowerOnes) {
  State("Base", &MoveClip(10, false));
  // Built by hand because State adds to the first layer. It has to be in the controller before
  // Attach.
  AnimatorLayer top;
  top.name = "Top";
  top.defaultWeight = 0.5f;
  top.states.push_back(AnimatorState{});
  top.states[0].name = "Hold";
  AnimationClip& hold = Clip(1, true);
  hold.curves.push_back({"", "localPosition.x", AnimationCurve::Constant(0, 1, 10), {}, {}, {}});
  top.states[0].clip = Ref<AnimationClip>(&hold);
  controller.layers.push_back(std::move(top));
  Attach();
  Frames(3);  // base x = 0.2
  // Half of the base and half of the top layer: 0.2 * 0.5 + 10 * 0.5 = 5.1. At weight 1 the top
  // layer covers the base completely.
  EXPECT_NEAR(X(), 5.1f, 1e-3f);
  animator->SetLayerWeight(1, 1);
  Frames(1);
  EXPECT_NEAR(X(), 10, 1e-4f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Top.Hold"));
}

TEST_F(AnimationClips, EventsFireOncePerPass) {
  AnimationClip& loop = Clip(1, true);
  // Listed out of time order on purpose, since the calls must still arrive by time. The payload's
  // type has to suit the method: nothing, a string, a float or an int.
  loop.events = {{0.5f, "Ping", {}}, {0.0f, "Say", std::string("start")}, {0.25f, "Weigh", 1.5f}, {0.75f, "Count", 3}};
  State("Loop", &loop);
  Attach();
  Frames(1);
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Say:start"}) << "an event at the start fires on entry";
  Frames(10);  // 0 -> 1.0: one pass, the wrap fires the start event again
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Say:start", "Weigh:1.500000", "Ping", "Count:3", "Say:start"}));

  probe->calls.clear();
  // The start time is excluded and the end time included. Ping falls on 1.5, 2.5 and 3.5, the
  // start event on 2.0 and 3.0 (1.0 has already fired), and Count on 1.75 and 2.75.
  animator->Animate(2.5f);  // a long frame: 1.0 -> 3.5 passes each time twice or three times
  EXPECT_EQ(probe->Times("Ping"), 3);
  EXPECT_EQ(probe->Times("Say:start"), 2);
  EXPECT_EQ(probe->Times("Count:3"), 2);
  probe->calls.clear();
  // The clip stands exactly on Ping's time here, so a zero step must not fire it again.
  animator->Animate(0.0f);
  EXPECT_TRUE(probe->calls.empty()) << "no time, no pass";
}

TEST_F(AnimationClips, EventsOfAOneShotClipFireOncePerEntry) {
  Param("Again", Type::Trigger);
  AnimationClip& once = Clip(0.5f, false);
  // The clip is 0.5 s long, so the event at 9 s fires at 0.5 s, after the one authored there.
  once.events = {{0.4f, "Ping", {}}, {0.5f, "Say", std::string("end")}, {9.0f, "Count", 9}};
  State("Once", &once).transitions.push_back(To("Once2", {Cond(Mode::If, "Again")}));
  State("Once2", &once);
  Attach();
  // 1.9 s, far beyond the end: staying on the last frame must not repeat the events.
  Frames(20);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Ping", "Say:end", "Count:9"})) << "late events clamp to the end";
  // Once2 plays the same clip, so a second Ping shows that firing is tracked per entry into a
  // state and not per clip.
  animator->SetTrigger("Again");
  Frames(10);
  EXPECT_EQ(probe->Times("Ping"), 2);
}

TEST_F(AnimationClips, AnEventWithoutReceiverIsReportedOnce) {
  AnimationClip& loop = Clip(0.2f, true);
  loop.events = {{0.1f, "Nobody", {}}};
  State("Loop", &loop);
  Attach();
  // The clip loops several times in 0.9 s and passes the event in each loop, yet one message is
  // expected.
  Frames(10);
  EXPECT_EQ(world.GetLog().CountStartingWith("Animation event 'Nobody' has no receiver on 'Actor'"), 1);
}

}  // namespace animtest
