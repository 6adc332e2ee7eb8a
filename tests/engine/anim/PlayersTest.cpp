// The minimal skeleton player (tracks, queued entries, play position) and the
// timeline player (activation spans, animator triggers, method markers).
#include "AnimFixture.h"

#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Log.h"

namespace animtest {

// Drives a SkeletonPlayer or a TimelinePlayer in the fixture's world and checks the pose, player
// state and probe calls frame by frame. Each test fills the shared animation set or timeline,
// points a player component at it through a Ref, and then advances with Frames, where one frame is
// 0.1 s. The skeleton player moves on in its first frame, while the timeline player spends its
// first frame after Play at time 0. Expected times therefore differ by one frame between the two.
class Players : public AnimFixture {
 protected:
  SkeletonAnimationSet set;
  TimelineAsset timeline;
};

TEST_F(Players, SkeletonTracksPlayAndQueueAnimations) {
  AnimationClip& wave = Clip(1, false);
  // The head turns from 0 to 10 degrees in one second, so degrees divided by ten give the clip
  // time in the checks below.
  wave.curves.push_back({"Body/Head", "rotation.z", AnimationCurve::Linear(0, 0, 1, 10), {}, {}, {}});
  wave.events.push_back({1.0f, "Ping", {}});
  AnimationClip& idle = Clip(2, true);
  idle.curves.push_back({"Body/Head", "rotation.z", AnimationCurve::Linear(0, 100, 2, 120), {}, {}, {}});
  set.animations = {{"mahani", Ref<AnimationClip>(&wave)}, {"kreslo_idle", Ref<AnimationClip>(&idle)}};
  auto& player = actor.AddComponent<SkeletonPlayer>();
  player.animations = Ref<SkeletonAnimationSet>(&set);

  // As the intro mouse does: play once, then queue the idle loop with no extra delay.
  ASSERT_NE(player.SetAnimation(0, "mahani", false), nullptr);
  // A delay of 0 is replaced by the time at which the current entry ends, here the one-second
  // length of the first clip.
  SkeletonTrackEntry* queued = player.AddAnimation(0, "kreslo_idle", true, 0);
  ASSERT_NE(queued, nullptr);
  EXPECT_FLOAT_EQ(queued->delay, 1.0f) << "after the current entry's duration";
  Frames(5);
  EXPECT_EQ(player.GetCurrent(0)->animationName, "mahani");
  EXPECT_NEAR(head->GetTransform().GetLocalEulerAngles().z, 5, 1e-3f);
  Frames(7);  // 1.2 s: the idle loop has started 0.2 s ago
  SkeletonTrackEntry* current = player.GetCurrent(0);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->animationName, "kreslo_idle");
  EXPECT_TRUE(current->loop);
  EXPECT_NEAR(current->trackTime, 0.2f, 1e-4f);
  EXPECT_FLOAT_EQ(current->AnimationDuration(), 2.0f);
  EXPECT_EQ(probe->Times("Ping"), 1);

  // As AnimatorStartOffset does: jump within the entry.
  current->trackTime = 0.75f * current->AnimationDuration() + 2 * current->AnimationDuration();
  // The jump sets trackTime to 1.5 + 4 = 5.5 s and this frame makes it 5.6 s. Wrapped by the 2 s
  // loop that is 1.6 s, and 100 + 20 * 1.6 / 2 gives 116 degrees.
  Frames(1);
  EXPECT_NEAR(head->GetTransform().GetLocalEulerAngles().z, 116, 1e-2f);

  EXPECT_EQ(player.SetAnimation(0, "unknown", true), nullptr);
  EXPECT_EQ(player.GetCurrent(0)->animationName, "kreslo_idle") << "an unknown name changes nothing";
  EXPECT_TRUE(world.GetLog().Contains("SkeletonPlayer on 'Actor': no animation 'unknown'"));
  EXPECT_EQ(player.GetCurrent(3), nullptr);
}

TEST_F(Players, AddAnimationOnAnEmptyTrackWaitsForItsDelay) {
  AnimationClip& wave = MoveClip(1, false);
  set.animations = {{"wave", Ref<AnimationClip>(&wave)}};
  auto& player = actor.AddComponent<SkeletonPlayer>();
  player.animations = Ref<SkeletonAnimationSet>(&set);
  // With no entry to follow, the delay counts from now. After 0.3 s the clip is only at its start,
  // and after 0.5 s it has played for 0.2 s.
  player.AddAnimation(1, "wave", false, 0.3f);
  Frames(3);
  EXPECT_EQ(X(), 0);
  Frames(2);
  EXPECT_NEAR(X(), 0.2f, 1e-4f);
}

TEST_F(Players, TimelineActivatesObjectsFiresTriggersAndCallsMethods) {
  Param("Wave", AnimatorParameterType::Trigger);
  State("Idle").transitions.push_back(To("Waving", {Cond(AnimatorConditionMode::If, "Wave")}));
  State("Waving");
  Attach();
  auto& hint = world.CreateGameObject("Pointer", &actor);
  auto& director = world.CreateGameObject("Director");
  auto& elsewhere = world.CreateGameObject("Elsewhere");
  // Starts inactive so that the Activation track has to switch it on.
  elsewhere.SetActive(false);
  // Spans are start and end times, with the end excluded: the hint is on at 0.6 s and off again at
  // exactly 1.0 s.
  timeline.tracks = {
      {"Hint", "Actor/Pointer", TimelineTrackType::Activation, {{0.5f, 1.0f}}, {}},
      {"Bound", "", TimelineTrackType::Activation, {{0.0f, 0.3f}}, {}},
      {"Wave", "Actor", TimelineTrackType::AnimatorTrigger, {}, {{0.7f, "Wave", {}}}},
      {"Calls", "Actor", TimelineTrackType::Method, {}, {{0.0f, "Say", std::string("go")}, {0.9f, "Count", 2}}},
  };
  timeline.duration = 1.2f;
  auto& player = director.AddComponent<TimelinePlayer>();
  player.timeline = Ref<TimelineAsset>(&timeline);
  player.bindingRoot = Ref<GameObject>(&world.CreateGameObject("Root"));
  // Track paths are looked up below the binding root, so the actor has to hang under it for Actor
  // and Actor/Pointer to be found.
  actor.GetTransform().SetParent(&player.bindingRoot->GetTransform());
  player.bindings = {{"Bound", Ref<GameObject>(&elsewhere)}};
  int stops = 0;
  ScopedConnection connection = player.stopped.AddListener([&] { ++stops; });
  EXPECT_FLOAT_EQ(player.GetDuration(), 1.2f);

  player.Play();
  // This frame evaluates time 0, which is enough to fire the marker placed at 0.
  Frames(1);
  EXPECT_EQ(player.GetState(), TimelinePlayState::Playing);
  EXPECT_FALSE(hint.IsActiveSelf());
  EXPECT_TRUE(elsewhere.IsActiveSelf()) << "bound by track name";
  EXPECT_EQ(probe->calls, std::vector<std::string>{"Say:go"});
  Frames(6);  // 0.6 s
  EXPECT_TRUE(hint.IsActiveSelf());
  EXPECT_FALSE(elsewhere.IsActiveSelf());
  Frames(1);  // 0.7 s: the trigger acts in the same frame
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Waving"));
  Frames(3);  // 1.0 s
  EXPECT_FALSE(hint.IsActiveSelf());
  EXPECT_EQ(probe->Times("Count:2"), 1);
  // Time would reach 1.3 s, so the player stops by itself and holds at the duration of 1.2 s.
  Frames(3);
  EXPECT_EQ(player.GetState(), TimelinePlayState::Stopped);
  EXPECT_FLOAT_EQ(player.GetTime(), 1.2f);
  EXPECT_EQ(stops, 1);

  // Playing again after the end starts from 0, so the marker at 0 fires a second time.
  player.Play();
  Frames(2);
  // Unlike reaching the end, an explicit Stop rewinds to 0. Both raise the stopped event.
  player.Stop();
  EXPECT_EQ(player.GetTime(), 0);
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(probe->Times("Say:go"), 2);
}

TEST_F(Players, LoopingTimelineFiresMarkersEveryPass) {
  // The marker is passed at 0.15, 0.65 and 1.15 s; the next pass would come at 1.65 s, after the
  // test has ended.
  timeline.tracks = {{"Calls", "", TimelineTrackType::Method, {}, {{0.15f, "Ping", {}}}}};
  timeline.duration = 0.5f;
  auto& player = actor.AddComponent<TimelinePlayer>();
  player.timeline = Ref<TimelineAsset>(&timeline);
  player.wrapMode = TimelineWrapMode::Loop;
  player.Play();
  Frames(1 + 15);  // 1.5 s of playing
  EXPECT_EQ(probe->Times("Ping"), 3);
  EXPECT_EQ(player.GetState(), TimelinePlayState::Playing);
}

}  // namespace animtest
