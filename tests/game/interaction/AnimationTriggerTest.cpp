// Tap objects: presses by type, listed state machines and the object's own
// one (played, swallowed or forwarded to the background); the first frame's
// error lines, own-animator append and resets; the playing phase (one end of
// frame plus the pending next state's clip, the sound cut at its end, taps
// during it dropped); the hover cursor; opening the card; absent singletons;
// the snapshot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/input/BackgroundPress.h"
#include "game/interaction/ICardHost.h"
#include "tests/game/interaction/TriggerWorld.h"

namespace {

using game::AnimationTrigger;
using triggertest::kDt;
using triggertest::State;
using triggertest::TriggerWorld;
using triggertest::Type;

/// Counts the presses that reach the scene background.
struct BackgroundPresses {
  explicit BackgroundPresses(engine::World& world)
      : connection(game::BackgroundPress::Of(world).AddListener([this](engine::PointerEventData&) { ++count; })) {}
  int count = 0;
  engine::Connection connection;
};

TEST(AnimationTriggerPress, PlaysSwallowsOrForwardsByTypeAndStateMachines) {
  struct Case {
    const char* name;
    Type type;
    bool listed;     ///< one other object's animator in `animators`
    bool own;        ///< the trigger's object has its own animator
    bool plays;      ///< "Click" sent to every animator involved, phase started
    bool forwarded;  ///< a pointer press reaches the background
  };
  const Case cases[] = {
      {"sequence, listed", Type::Sequence, true, false, true, false},
      {"sequence, own appended", Type::Sequence, false, true, true, false},
      {"sequence, listed and own", Type::Sequence, true, true, true, false},
      {"with reset, listed and own", Type::SequenceWithReset, true, true, true, false},
      {"sequence, no state machine", Type::Sequence, false, false, false, true},
      {"none, listed", Type::None, true, false, false, false},
      {"none, own", Type::None, false, true, false, false},
      {"none, no state machine", Type::None, false, false, false, true},
  };
  for (const Case& c : cases) {
    for (const bool gamepad : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (gamepad ? ", gamepad" : ", pointer"));
      TriggerWorld w;
      w.Area("Ground", {0, 0}, {40, 20});
      BackgroundPresses presses(w.world);
      engine::Animator* other = c.listed ? &w.AnimatorObject("Other") : nullptr;
      std::vector<engine::Animator*> listed;
      if (other) listed.push_back(other);
      AnimationTrigger& t = w.Trigger("Owl", {.type = c.type, .listed = listed, .ownAnimator = c.own});
      w.Step();
      auto* own = t.GetComponent<engine::Animator>();
      gamepad ? t.Pressed() : w.Tap(t);
      for (engine::Animator* a : {other, own})
        if (a) {
          EXPECT_EQ(a->GetBool("Click"), c.plays);
        }
      EXPECT_EQ(t.IsPlaying(), c.plays);
      // The gamepad's press on an object without state machines still starts its sound: there
      // is no phase to time, so nothing stops it early.
      const bool soundOnly = gamepad && c.type == Type::Sequence && !c.listed && !c.own;
      EXPECT_EQ(t.audioSourceToPlay->IsPlaying(), c.plays || soundOnly);
      EXPECT_EQ(presses.count, c.forwarded && !gamepad ? 1 : 0);
    }
  }
}

TEST(AnimationTriggerPress, AForwardedPressMovesTheCharacter) {
  TriggerWorld w;
  w.Area("Ground", {0, 0}, {40, 20});
  w.Node("A", {-4, 0, 0});
  w.Node("B", {4, 0, 0});
  playtest::Link(*w.world.FindGameObject("A")->GetComponent<game::Waypoint>(),
                 *w.world.FindGameObject("B")->GetComponent<game::Waypoint>());
  w.Mouse({-4, 0, 0});
  AnimationTrigger& bush = w.Trigger("Bush", {.withSound = false}, {4, 0});
  w.Step();
  w.PointAt({4, 0});
  w.Step();
  w.Tap(bush);
  w.Step(3);
  EXPECT_TRUE(w.character->moving);
  EXPECT_TRUE(w.TakeClickPointerPress());
}

TEST(AnimationTriggerPress, AForwardedPressWithoutCameraAreaIsDropped) {
  // No camera area at the first frame, and one destroyed after it: both drop the press.
  for (const bool destroyedLater : {false, true}) {
    SCOPED_TRACE(destroyedLater ? "area destroyed" : "no area");
    TriggerWorld w;
    game::CameraBounds* area = destroyedLater ? &w.Area("Ground", {0, 0}, {40, 20}) : nullptr;
    BackgroundPresses presses(w.world);
    AnimationTrigger& t = w.Trigger("Bush", {.withSound = false});
    w.Step();
    if (area) {
      w.world.Destroy(area->GetGameObject());
      w.Step();
    }
    w.Tap(t);
    w.Step();
    EXPECT_EQ(presses.count, 0);
    EXPECT_FALSE(t.IsPlaying());
  }
}

TEST(AnimationTriggerFirstFrame, ReportsMissingEntriesLastToFirstAndAppendsTheOwnAnimator) {
  TriggerWorld w;
  engine::Animator& a = w.AnimatorObject("A");
  AnimationTrigger& t = w.Trigger("Snail", {.listed = {nullptr, &a, nullptr}, .ownAnimator = true});
  w.world.GetLog().ClearRing();
  w.Step();
  int lines = 0;
  for (const engine::LogLine& line : w.world.GetLog().Lines()) {
    if (line.text != "Null animator reference") continue;
    ++lines;
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_EQ(line.context, "Snail");
  }
  EXPECT_EQ(lines, 2);
  ASSERT_EQ(t.animators.size(), 4u);
  EXPECT_EQ(t.animators[3].Get(), t.GetComponent<engine::Animator>());
  // Listing the own animator already: not appended a second time.
  AnimationTrigger& listed = w.Trigger("Cep", {.ownAnimator = true});
  listed.animators.emplace_back(listed.GetComponent<engine::Animator>());
  w.Step();
  EXPECT_EQ(listed.animators.size(), 1u);
}

TEST(AnimationTriggerFirstFrame, OnlySequenceWithResetSendsBothResetsOnceToEveryPresentEntry) {
  for (const Type type : {Type::Sequence, Type::SequenceWithReset, Type::None}) {
    SCOPED_TRACE(static_cast<int>(type));
    const bool resets = type == Type::SequenceWithReset;
    TriggerWorld w;
    engine::Animator& other = w.AnimatorObject("Other");
    AnimationTrigger& t = w.Trigger("Hedgehog", {.type = type, .listed = {nullptr, &other}, .ownAnimator = true});
    auto* own = t.GetComponent<engine::Animator>();
    EXPECT_FALSE(other.GetBool("Reset1"));  // nothing before the first frame
    w.Step();
    for (engine::Animator* a : {&other, own}) {
      EXPECT_EQ(a->GetBool("Reset1"), resets);
      EXPECT_EQ(a->GetBool("Reset2"), resets);
      a->ResetTrigger("Reset1");
      a->ResetTrigger("Reset2");
    }
    // Later frames and plays send no further resets.
    w.Tap(t);
    w.FramesUntilIdle(t);
    for (engine::Animator* a : {&other, own}) {
      EXPECT_FALSE(a->GetBool("Reset1"));
      EXPECT_FALSE(a->GetBool("Reset2"));
    }
  }
}

TEST(AnimationTriggerPhase, LastsOneEndOfFramePlusThePendingNextStatesClip) {
  // With kDt = 1/64 the 0.25 s clip is 16 frames after the first one. The idle state's own
  // length (1 s) must not count.
  struct Case {
    const char* name;
    bool firstMissing;  ///< a missing entry before the animator
    bool transition;    ///< "Click" leads to a next state
    bool anyPresent;
    int frames;
  };
  const Case cases[] = {
      {"next state's clip", false, true, true, 17},
      {"first entry missing: the first present one times it", true, true, true, 17},
      {"no pending next state", false, false, true, 1},
      {"no entry present", true, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerWorld w;
    engine::Animator& a = w.AnimatorObject("A", c.transition ? w.clickController.get() : w.stillController.get());
    std::vector<engine::Animator*> listed;
    if (c.firstMissing) listed.push_back(nullptr);
    if (c.anyPresent) listed.push_back(&a);
    AnimationTrigger& t = w.Trigger("Squirrel", {.listed = listed});
    w.Step(3);
    w.Tap(t);
    ASSERT_TRUE(t.IsPlaying());
    EXPECT_EQ(w.FramesUntilIdle(t), c.frames);
    EXPECT_FALSE(t.audioSourceToPlay->IsPlaying()) << "the sound is cut at the end of the phase";
  }
}

TEST(AnimationTriggerPhase, ATapDuringThePhaseIsDroppedAndAfterItPlaysAgain) {
  TriggerWorld w;
  engine::Animator& a = w.AnimatorObject("A");
  AnimationTrigger& t = w.Trigger("Owl", {.listed = {&a}});
  w.Step();
  engine::AudioSource& sound = *t.audioSourceToPlay;
  w.Tap(t);
  const auto generation = sound.GetPlayGeneration();
  w.Step(5);
  ASSERT_TRUE(t.IsPlaying());
  w.Tap(t);
  t.Pressed();
  t.NextClip();
  EXPECT_FALSE(a.GetBool("Click"));
  EXPECT_EQ(sound.GetPlayGeneration(), generation);
  EXPECT_TRUE(sound.IsPlaying());
  EXPECT_EQ(w.FramesUntilIdle(t), 12) << "the phase is not restarted";
  w.Step(20);  // back in the idle state
  w.Tap(t);
  EXPECT_TRUE(a.GetBool("Click"));
  EXPECT_EQ(sound.GetPlayGeneration(), generation + 1);
  EXPECT_TRUE(t.IsPlaying());
}

TEST(AnimationTriggerPhase, EndsWithTheObject) {
  TriggerWorld w;
  engine::Animator& a = w.AnimatorObject("A");
  AnimationTrigger& t = w.Trigger("Owl", {.listed = {&a}});
  w.Step();
  w.Tap(t);
  w.Step();
  t.GetGameObject().SetActive(false);
  EXPECT_FALSE(t.IsPlaying());
  t.GetGameObject().SetActive(true);
  w.Tap(t);
  EXPECT_TRUE(t.IsPlaying());
}

TEST(AnimationTriggerPhase, SwitchedOffWhilePlayingStopsItsSoundAndTakesTheNextTap) {
  // Culling deactivates the object; scene events may disable the component alone.
  for (const bool wholeObject : {true, false}) {
    SCOPED_TRACE(wholeObject ? "object deactivated" : "component disabled");
    TriggerWorld w;
    engine::Animator& a = w.AnimatorObject("A");
    AnimationTrigger& t = w.Trigger("Owl", {.listed = {&a}});
    w.Step();
    w.Tap(t);
    w.Step(3);
    engine::AudioSource& sound = *t.audioSourceToPlay;
    ASSERT_TRUE(t.IsPlaying());
    ASSERT_TRUE(sound.IsPlaying());
    wholeObject ? t.GetGameObject().SetActive(false) : t.SetEnabled(false);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_FALSE(sound.IsPlaying());
    w.Step(30);  // long past the phase's end: nothing left to run
    wholeObject ? t.GetGameObject().SetActive(true) : t.SetEnabled(true);
    w.Step();
    a.ResetTrigger("Click");
    w.Tap(t);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(a.GetBool("Click"));
    EXPECT_TRUE(sound.IsPlaying());
  }
}

TEST(AnimationTriggerHover, ChoosesTheCursorByHoverActiveLensAndPlaying) {
  struct Case {
    const char* name;
    bool hoverActive;
    bool hoverLens;
    bool playing;
    bool changes;
    State state;
    bool lens;
  };
  const Case cases[] = {
      {"idle, lens", true, true, false, true, State::AnimationHover, true},
      {"idle, no lens", true, false, false, true, State::AnimationHover, false},
      {"playing, lens", true, true, true, true, State::AnimationWait, true},
      {"playing, no lens", true, false, true, true, State::AnimationWait, false},
      {"inactive hover, lens", false, true, false, true, State::Default, true},
      {"inactive hover, no lens", false, false, false, false, State::MoveSwim, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TriggerWorld w;
    engine::Animator& a = w.AnimatorObject("A");
    AnimationTrigger& t = w.Trigger("Owl", {.listed = {&a}, .withSound = false});
    t.hoverActive = c.hoverActive;
    t.hoverLens = c.hoverLens;
    w.Step();
    if (c.playing) {
      w.Tap(t);
      w.Step();
    }
    game::CursorPointer::UpdateCursor(w.world, State::MoveSwim, true);  // what was shown before
    t.OnPointerEnter(w.pointer);
    EXPECT_EQ(w.cursor->currentState, c.state);
    EXPECT_EQ(w.LensShown(), c.lens);
    t.OnPointerExit(w.pointer);
    EXPECT_EQ(w.cursor->currentState, State::Default);
    EXPECT_FALSE(w.LensShown());
  }
}

TEST(AnimationTriggerHover, ThePhaseRefreshesTheCursorUnderAStillPointer) {
  TriggerWorld w;
  engine::Animator& a = w.AnimatorObject("A");
  AnimationTrigger& t = w.Trigger("Owl", {.listed = {&a}});
  t.hoverLens = false;
  w.Step();
  t.OnPointerEnter(w.pointer);
  w.Tap(t);
  EXPECT_EQ(w.cursor->currentState, State::AnimationHover);  // until the end of the frame
  w.Step();
  EXPECT_EQ(w.cursor->currentState, State::AnimationWait);
  w.FramesUntilIdle(t);
  EXPECT_EQ(w.cursor->currentState, State::AnimationHover);
  // The pointer gone meanwhile: the end of the phase asks for the default.
  w.Step(20);  // the state machine back in its idle state
  w.Tap(t);
  w.Step();
  t.isPointerOver = false;
  game::CursorPointer::UpdateCursor(w.world, State::MoveWalk);
  w.FramesUntilIdle(t);
  EXPECT_EQ(w.cursor->currentState, State::Default);
}

TEST(AnimationTriggerSingletons, NoCursorNoCardHostNoCrash) {
  TriggerWorld w;
  w.world.Destroy(w.cursor->GetGameObject());
  engine::Animator& a = w.AnimatorObject("A");
  AnimationTrigger& t = w.Trigger("Owl", {.listed = {&a}, .tab = "owl"});
  w.Step();
  t.OnPointerEnter(w.pointer);
  w.Tap(t);
  w.FramesUntilIdle(t);
  t.OnPointerExit(w.pointer);
  t.TabulkaOpen();
  EXPECT_FALSE(t.IsPlaying());
}

/// A card host that records the cards asked for.
class FakeCardHost : public engine::Component, public game::ICardHost {
 public:
  void Awake() override { Register(*this); }
  [[nodiscard]] bool IsOpened() const override { return !opened.empty(); }
  void Open(const std::string& tab) override { opened.push_back(tab); }
  void Close() override {}
  std::vector<std::string> opened;
};

TEST(AnimationTriggerCard, TabulkaOpenAsksTheHostOnlyWithATab) {
  TriggerWorld w;
  auto& host = w.world.CreateGameObject("TabHolder").AddComponent<FakeCardHost>();
  AnimationTrigger& owl = w.Trigger("Owl", {.tab = "owl"});
  AnimationTrigger& stone = w.Trigger("Stone", {});
  w.Step();
  stone.TabulkaOpen();
  EXPECT_TRUE(host.opened.empty());
  owl.TabulkaOpen();
  owl.TabulkaOpen();  // callers check for an open card, the trigger does not
  EXPECT_EQ(host.opened, (std::vector<std::string>{"owl", "owl"}));
}

TEST(AnimationTriggerSnapshot, ListsActiveTriggersWithTabScreenPointAndPlaying) {
  // 1280 x 720, the camera at the origin showing 5 units above and below (80 pixels a unit).
  TriggerWorld w;
  engine::Animator& a = w.AnimatorObject("A");
  AnimationTrigger& owl = w.Trigger("Owl", {.listed = {&a}, .tab = "owl"}, {0, 0});
  w.Trigger("Stone", {}, {5, 2.5f});
  w.Trigger("Hidden", {}).GetGameObject().SetActive(false);
  w.Step();
  w.Tap(owl);
  const nlohmann::json got = AnimationTrigger::SnapshotJson(w.world);
  const nlohmann::json want = nlohmann::json::parse(R"([
    {"name": "Owl", "tab": "owl", "screen": [640.0, 360.0], "playing": true},
    {"name": "Stone", "tab": null, "screen": [1000.0, 180.0], "playing": false}])");
  EXPECT_EQ(got, want) << got.dump();
}

}  // namespace
