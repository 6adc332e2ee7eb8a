// Animator state machine: transitions, triggers, exit time, any state, Play,
// next-state lookup, enable / disable and state behaviours.
#include "AnimFixture.h"

#include "engine/core/Log.h"

namespace animtest {

using Mode = AnimatorConditionMode;
using Type = AnimatorParameterType;

// The tests build small state graphs and count frames exactly. A transition starts in the frame
// whose evaluation meets its conditions, and that frame also enters the destination at time 0.
// Without a duration it completes in the following frame, which is why many checks run two frames
// after a trigger.
class AnimatorStateMachine : public AnimFixture {};

TEST_F(AnimatorStateMachine, TriggerIsConsumedByTheTransitionThatUsesIt) {
  Param("Click", Type::Trigger);
  Param("Unused", Type::Trigger);
  // The reference from State is used up within the statement, before the next State call can move
  // the vector.
  State("Idle", &Clip(1, true)).transitions.push_back(To("Wave", {Cond(Mode::If, "Click")}));
  State("Wave", &Clip(0.5f, false)).transitions.push_back(AfterExit("Idle", 1));
  Attach();
  Frames(1);
  ASSERT_TRUE(Current("Idle"));

  animator->SetTrigger("Click");
  animator->SetTrigger("Unused");
  // The transition has started but not completed: the trigger is already spent, and Wave is still
  // the next state rather than the current one.
  Frames(1);
  EXPECT_FALSE(animator->GetBool("Click")) << "taken by Idle -> Wave";
  EXPECT_TRUE(animator->GetBool("Unused")) << "no transition uses it";
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Wave"));

  Frames(1);
  EXPECT_TRUE(Current("Wave")) << "an instant transition completes on the next evaluation";
  EXPECT_FALSE(animator->IsInTransition(0));

  // A second Click while Wave plays: Wave has no Click transition, so the trigger waits.
  animator->SetTrigger("Click");
  Frames(3);
  EXPECT_TRUE(animator->GetBool("Click"));
  Frames(5);  // Wave ends, back in Idle, where the waiting Click is used at once
  EXPECT_FALSE(animator->GetBool("Click"));
  EXPECT_TRUE(animator->GetBool("Unused")) << "a trigger stays set until used or reset";
  animator->ResetTrigger("Unused");
  EXPECT_FALSE(animator->GetBool("Unused"));
}

// One controller serves all cases. Each round swaps Idle's single transition for one with the
// condition under test, sets the parameters and looks whether Other was reached.
TEST_F(AnimatorStateMachine, ConditionsOnEveryParameterType) {
  struct Case {
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool expected;
  };
  // Greater is strict, so 0.5 against 0.5 fails. The last case sets nothing and relies on the bool
  // having been reset to false.
  std::vector<Case> cases = {
      {Cond(Mode::Greater, "speed", 0.5f), [](Animator& a) { a.SetFloat("speed", 0.6f); }, true},
      {Cond(Mode::Greater, "speed", 0.5f), [](Animator& a) { a.SetFloat("speed", 0.5f); }, false},
      {Cond(Mode::Less, "speed", 0.5f), [](Animator& a) { a.SetFloat("speed", 0.1f); }, true},
      {Cond(Mode::Equals, "stance", 2), [](Animator& a) { a.SetInteger("stance", 2); }, true},
      {Cond(Mode::Equals, "stance", 2), [](Animator& a) { a.SetInteger("stance", 3); }, false},
      {Cond(Mode::NotEqual, "stance", 2), [](Animator& a) { a.SetInteger("stance", 3); }, true},
      {Cond(Mode::Greater, "stance", 1), [](Animator& a) { a.SetInteger("stance", 2); }, true},
      {Cond(Mode::If, "lupa"), [](Animator& a) { a.SetBool("lupa", true); }, true},
      {Cond(Mode::IfNot, "lupa"), [](Animator& a) { a.SetBool("lupa", true); }, false},
      {Cond(Mode::IfNot, "lupa"), [](Animator&) {}, true},
  };
  Param("speed", Type::Float);
  Param("stance", Type::Int);
  Param("lupa", Type::Bool);
  State("Idle");
  State("Other");
  Attach();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The animator is already attached, so the edit has to be followed by MarkChanged for it to be
    // picked up.
    controller.layers[0].states[0].transitions = {To("Other", {cases[i].condition})};
    controller.MarkChanged();
    // Goes back to Idle, since a case that passed has left the animator in Other. The three
    // setters after it stop values from carrying over between cases.
    animator->Play("Idle");
    animator->SetFloat("speed", 0);
    animator->SetInteger("stance", 0);
    animator->SetBool("lupa", false);
    cases[i].set(*animator);
    // One frame to start the transition and one to complete it.
    Frames(2);
    EXPECT_EQ(Current("Other"), cases[i].expected) << "case " << i;
  }
}

TEST_F(AnimatorStateMachine, ExitTimeTransitions) {
  Param("go", Type::Bool);
  // Once: Wave (2 s) leaves for Idle when it has played through.
  State("Wave", &Clip(2, false)).transitions.push_back(AfterExit("Idle", 1));
  // Every cycle: Idle (1 s loop) leaves at 0.5 of a cycle, but only while "go" is set.
  State("Idle", &Clip(1, true)).transitions.push_back(AfterExit("Done", 0.5f, {Cond(Mode::If, "go")}));
  State("Done");
  Attach();
  Frames(1);
  Frames(19);  // 1.9 s of Wave
  EXPECT_TRUE(Current("Wave"));
  // The first of these frames reaches 2 s and starts the transition; the second completes it, with
  // Idle about 0.1 s in.
  Frames(2);
  EXPECT_TRUE(Current("Idle"));

  Frames(8);  // past 0.5 of Idle's first cycle without "go"
  animator->SetBool("go", true);
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
  // Idle gets to about 1.2 cycles. It has wrapped, but the next exit point lies at 1.5.
  Frames(3);
  EXPECT_TRUE(Current("Idle")) << "the exit point of this cycle has passed";
  // Idle passes 1.5 cycles with "go" set, and a further frame completes the transition.
  Frames(5);
  EXPECT_FALSE(Current("Idle")) << "left at 0.5 of the next cycle";
}

TEST_F(AnimatorStateMachine, AnyStateTransitionsInterruptEveryStateButTheirOwn) {
  Param("Hit", Type::Trigger);
  // Idle has no clip, yet its exit point still comes: four frames are enough to be in Walk.
  State("Idle").transitions.push_back(AfterExit("Walk", 0.2f));
  State("Walk");
  State("Hurt", &Clip(1, false)).transitions.push_back(AfterExit("Idle", 1));
  // Belongs to the layer and not to a state, so Walk needs no transition of its own to reach Hurt.
  controller.layers[0].anyStateTransitions.push_back(To("Hurt", {Cond(Mode::If, "Hit")}));
  Attach();
  Frames(4);
  ASSERT_TRUE(Current("Walk"));
  animator->SetTrigger("Hit");
  Frames(2);
  EXPECT_TRUE(Current("Hurt"));
  double before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  // Hurt is the any-state transition's own destination. Had it been taken again, normalizedTime
  // would have dropped back to 0 and the trigger would be spent.
  animator->SetTrigger("Hit");
  Frames(1);
  EXPECT_TRUE(Current("Hurt"));
  EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "not re-entered";
  EXPECT_TRUE(animator->GetBool("Hit")) << "nothing took the second hit";
}

TEST_F(AnimatorStateMachine, NextStateClipsWhileATransitionIsPending) {
  Param("Click", Type::Trigger);
  AnimationClip& waveClip = Clip(0.8f, false);
  State("Idle", &Clip(1, true)).transitions.push_back(To("Wave", {Cond(Mode::If, "Click")}));
  State("Wave", &waveClip).transitions.push_back(To("Idle", {Cond(Mode::If, "Click")}));
  // Gives the way back a fade of 0.25 s, while Idle to Wave stays instant, so the test covers both
  // kinds.
  controller.layers[0].states[1].transitions[0].duration = 0.25f;
  Attach();
  Frames(1);
  EXPECT_TRUE(animator->GetNextAnimatorClipInfo(0).empty());
  animator->SetTrigger("Click");
  Frames(1);
  auto next = animator->GetNextAnimatorClipInfo(0);
  ASSERT_EQ(next.size(), 1u) << "the pending destination, for the rest of the frame";
  EXPECT_EQ(next[0].clip.Get(), &waveClip);
  EXPECT_FLOAT_EQ(next[0].clip->length, 0.8f);
  // The instant transition completes, so no destination is pending any more.
  Frames(1);
  EXPECT_TRUE(animator->GetNextAnimatorClipInfo(0).empty());

  // A cross-fade keeps the destination pending for its duration.
  animator->SetTrigger("Click");
  Frames(1);
  EXPECT_TRUE(animator->IsInTransition(0));
  // The fade is 0.2 s old and still short of 0.25 s, so Wave remains the current state. The next
  // frame brings it to 0.3 s and completes it.
  Frames(2);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(Current("Wave"));
  Frames(1);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_TRUE(Current("Idle"));
}

TEST_F(AnimatorStateMachine, PlayWithNormalizedTimeStartsInALaterCycle) {
  // MoveClip makes x equal to the time within the cycle, so X() shows directly where playback
  // stands.
  AnimationClip& loop = MoveClip(2, true);
  loop.events.push_back({0.55f, "Ping", {}});
  State("Rest");
  State("Sway", &loop);
  Attach();
  Frames(1);
  // As AnimatorStartOffset does: r x length, which may exceed one cycle.
  animator->Play(animator->GetCurrentAnimatorStateInfo(0).fullPathHash, 0, 0.0f);
  // 1.25 cycles of 2 s is 2.5 s, or 0.5 s into the second cycle. The state is named with its layer
  // in front.
  animator->Play("Base Layer.Sway", 0, 1.25f);
  EXPECT_TRUE(Current("Sway")) << "Play switches at once";
  // The first frame after Play samples the start time itself without advancing, so normalizedTime
  // is still 1.25.
  Frames(1);
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.25f);
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_NEAR(X(), 0.5f, 1e-4f) << "a quarter into the cycle";
  EXPECT_EQ(probe->Times("Ping"), 0) << "events before the start time do not fire";
  // The time in the cycle goes from 0.5 to 0.6 s and crosses the event at 0.55 s.
  Frames(1);
  EXPECT_NEAR(X(), 0.6f, 1e-4f);
  EXPECT_EQ(probe->Times("Ping"), 1);

  // An unknown state is reported and changes nothing.
  animator->Play("Nowhere");
  EXPECT_TRUE(Current("Sway"));
  EXPECT_TRUE(world.GetLog().Contains("Animator on 'Actor': no state 'Nowhere'"));
}

TEST_F(AnimatorStateMachine, DisabledAnimatorHoldsItsPose) {
  State("Move", &MoveClip(10, false));
  Attach();
  Frames(11);
  ASSERT_NEAR(X(), 1.0f, 1e-4f);
  animator->SetEnabled(false);
  actor.GetTransform().SetLocalPosition({1, 0, 0});
  Frames(5);
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  // 1 s of a 10 s clip. The five frames spent disabled have added nothing.
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-4f);
  animator->SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(X(), 1.1f, 1e-4f) << "continues where it stopped";

  // Switching the whole object off must also pause the state rather than restart it: x goes on
  // from 1.1 to 1.2.
  actor.SetActive(false);
  Frames(3);
  actor.SetActive(true);
  Frames(1);
  EXPECT_NEAR(X(), 1.2f, 1e-4f);
}

TEST_F(AnimatorStateMachine, StateBehavioursAreToldOncePerEntry) {
  Param("Click", Type::Trigger);
  State("Idle").transitions.push_back(To("Wave", {Cond(Mode::If, "Click")}));
  State("Wave", &Clip(0.3f, false)).transitions.push_back(AfterExit("Idle", 1));
  auto idle = std::make_unique<CountingBehaviour>();
  auto wave = std::make_unique<CountingBehaviour>();
  // Taken before the moves below hand ownership to the controller, which keeps the objects alive
  // for the rest of the test.
  CountingBehaviour* idleB = idle.get();
  CountingBehaviour* waveB = wave.get();
  controller.layers[0].states[0].behaviours.push_back(std::move(idle));
  controller.layers[0].states[1].behaviours.push_back(std::move(wave));
  Attach();
  Frames(3);
  EXPECT_EQ(idleB->enters, 1) << "the default state, once";
  animator->SetTrigger("Click");
  Frames(1);
  EXPECT_EQ(waveB->enters, 1) << "told when the transition starts";
  // Wave ends after 0.3 s and returns to Idle, which explains Idle's second entry. With no new
  // click it stays there.
  Frames(8);
  EXPECT_EQ(waveB->enters, 1);
  EXPECT_EQ(waveB->exits, 1);
  EXPECT_EQ(idleB->enters, 2);
  EXPECT_EQ(idleB->exits, 1);
  EXPECT_EQ(waveB->seenStates, std::vector<std::string>{"Wave"});

  animator->Play("Wave");
  Frames(1);
  // Play leaves the current state properly: Idle is told of its exit before the counters are
  // compared, just as with a transition.
  EXPECT_EQ(idleB->exits, 2);
  EXPECT_EQ(waveB->enters, 2) << "Play enters the state too";
}

TEST_F(AnimatorStateMachine, UnknownParametersWarnOnceAndChangeNothing) {
  Param("speed", Type::Float);
  State("Idle");
  Attach();
  for (int i = 0; i < 3; ++i) {
    animator->SetTrigger("Nope");
    // Uses the hash overload on the same unknown name. Six calls by two routes must share a single
    // warning.
    animator->SetBool(Animator::StringToHash("Nope"), true);
  }
  EXPECT_EQ(world.GetLog().CountStartingWith("Animator on 'Actor': parameter 'Nope' does not exist"), 1);
  EXPECT_FALSE(animator->HasParameter("Nope"));
  EXPECT_TRUE(animator->HasParameter(Animator::StringToHash("speed")));
  // The type has to match exactly; an int is not converted for a float parameter, so the value
  // stays 0.
  animator->SetInteger("speed", 3);  // a float parameter
  EXPECT_EQ(animator->GetFloat("speed"), 0.0f);
  EXPECT_EQ(world.GetLog().CountStartingWith("Animator on 'Actor': parameter 'speed' is of another type"), 1);
  animator->SetFloat(Animator::StringToHash("speed"), 2.5f);
  EXPECT_EQ(animator->GetFloat("speed"), 2.5f);
  // The hash depends on the characters and not on how the string was built, so callers can compute
  // it once and keep it.
  EXPECT_EQ(Animator::StringToHash("speed"), Animator::StringToHash(std::string("spe") + "ed"));
  EXPECT_NE(Animator::StringToHash("speed"), Animator::StringToHash("xSpeed"));
}

TEST_F(AnimatorStateMachine, WithoutAControllerNothingHappens) {
  // Added directly instead of through Attach, so the controller stays unset and the fixture's
  // animator pointer stays null.
  auto& a = actor.AddComponent<Animator>();
  a.SetTrigger("Click");
  EXPECT_TRUE(a.GetNextAnimatorClipInfo(0).empty());
  // With no state to describe, the query returns an info whose hash is 0 instead of failing.
  EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
  Frames(2);
  EXPECT_EQ(world.GetLog().CountStartingWith("Animator on 'Actor' has no controller"), 1);
}

}  // namespace animtest
