// Frame routines: each kind of wait resumes where it should, and routines end with their object.
#include <gtest/gtest.h>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Each routine logs a tag and the frame number after its wait, so an entry such as "s3" tells both
// which wait ended and when.
class Host : public Component {
 public:
  std::vector<std::string> log;
  // The "U" entries show where routines resume relative to the updates; tests that only want the
  // routine's entry skip them by that letter.
  void Update() override { log.push_back(std::string("U").append(std::to_string(GetTime().frameCount))); }
  Routine Waits(std::function<decltype(WaitForNextFrame())()>) { co_return; }
  Routine NextFrame() {
    log.push_back("a");
    co_await WaitForNextFrame();
    log.push_back("b" + std::to_string(GetTime().frameCount));
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds(s);
    log.push_back("s" + std::to_string(GetTime().frameCount));
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame();
    log.push_back("e" + std::to_string(GetTime().frameCount));
  }
  // The predicate reads the flag through the pointer each time it is asked, so the test can flip
  // it between frames. The flag must outlive the routine.
  Routine Until(bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    log.push_back("u" + std::to_string(GetTime().frameCount));
  }
  Routine Async(AsyncOperationPtr op) {
    co_await WaitFor(op);
    log.push_back("op" + std::to_string(GetTime().frameCount));
  }
  // Has no end of its own, so when it stops running, something outside ended it.
  Routine Forever() {
    for (;;) {
      co_await WaitForNextFrame();
      log.push_back("tick");
    }
  }
  Routine Throws() {
    // Waiting first makes the error arise while a frame runs the routine, not inside
    // StartCoroutine.
    co_await WaitForNextFrame();
    throw std::runtime_error("boom");
  }
  // Starts the child from within a running routine. The child is due on frame 3 with 0.1 s frames,
  // and the parent resumes in that same frame, giving "parent3".
  Routine Parent() {
    auto child = StartCoroutine(Seconds(0.25f));
    co_await WaitFor(child);
    log.push_back("parent" + std::to_string(GetTime().frameCount));
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  World world{{.logToStderr = false}};
  Host& host = world.CreateGameObject("h").AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.1f);
  }
};

// StartCoroutine runs the body up to its first co_await before it returns, so "a" is logged with
// no frame run and before the component has started.
TEST_F(RoutineTest, FirstStepRunsAtOnceEvenBeforeStart) {
  host.StartCoroutine(host.NextFrame());
  EXPECT_EQ(host.log, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(host.HasStarted());
  Frames(1);
  EXPECT_EQ(host.log, (std::vector<std::string>{"a", "U1", "b1"})) << "resumes after the frame's Updates";
}

TEST_F(RoutineTest, WaitsResumeOnTheRightFrame) {
  struct Case {
    const char* name;
    std::function<Routine(Host&)> start;
    std::string expected;
  };
  // The cases capture both `flag` and `op` by reference, so what the loop below assigns is what
  // the routines see.
  bool flag = false;
  auto op = std::make_shared<AsyncOperation>();
  std::vector<Case> cases = {
      {"0 s resumes on the next frame", [](Host& h) { return h.Seconds(0); }, "s1"},
      {"0.25 s at 0.1 s frames", [](Host& h) { return h.Seconds(0.25f); }, "s3"},
      {"end of frame: the same frame", [](Host& h) { return h.EndOfFrame(); }, "e0"},
      {"until a predicate", [&](Host& h) { return h.Until(&flag); }, "u2"},
      {"async operation", [&](Host& h) { return h.Async(op); }, "op3"},
      {"waiting for a child routine", [](Host& h) { return h.Parent(); }, "parent3"},
  };
  for (auto& c : cases) {
    // A new world for each case starts the frame count again, so the numbers in the expected
    // entries are counted from the routine's start.
    World w({.logToStderr = false});
    auto& h = w.CreateGameObject("h").AddComponent<Host>();
    flag = false;
    // Every case finishes its operation on frame 3, so a reused one would already be done when a
    // later case waits for it.
    op = std::make_shared<AsyncOperation>();
    h.StartCoroutine(c.start(h));
    for (int f = 1; f <= 4; ++f) {
      // Both changes are made before the frame's Step, so the waits end in that very frame: "u2"
      // and "op3". The timed wait ends on frame 3 because 0.2 s is still short of 0.25 s and 0.3 s
      // is past it.
      if (f == 2) flag = true;
      if (f == 3) op->Finish();
      // An end-of-frame wait started outside a frame resumes at the end of the first one.
      w.Step(0.1f);
    }
    std::string found;
    // Keeps the last entry that isn't from Update, which is the one logged after the wait.
    for (auto& l : h.log)
      if (!l.empty() && l[0] != 'U') found = l;
    if (std::string(c.name).rfind("end", 0) == 0) EXPECT_EQ(found, "e1") << c.name;
    else EXPECT_EQ(found, c.expected) << c.name;
  }
}

TEST_F(RoutineTest, EndsWhenObjectDeactivatedOrDestroyedOrStopped) {
  auto h1 = host.StartCoroutine(host.Forever());
  Frames(2);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 2);
  // Deactivating ends the routine at once, with no frame in between, and activating the object
  // again does not bring it back: the count of ticks stays at 2.
  host.GetGameObject().SetActive(false);
  EXPECT_FALSE(h1.IsRunning());
  host.GetGameObject().SetActive(true);
  Frames(2);
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "tick"), 2) << "a deactivated routine stays ended";

  auto h2 = host.StartCoroutine(host.Forever());
  host.StopCoroutine(h2);
  EXPECT_FALSE(h2.IsRunning());
  auto h3 = host.StartCoroutine(host.Forever());
  // `host` belongs to the destroyed object and must not be used after the next frame; the handle
  // and the world can still be asked.
  world.Destroy(host.GetGameObject());
  Frames(1);
  EXPECT_FALSE(h3.IsRunning());
  // Zero shows that the stopped, deactivated and destroyed routines have all left the scheduler,
  // not merely that their handles say so.
  EXPECT_EQ(world.Routines().Count(), 0u);
}

// Both routines are due in the same frame, and the throw in one must not keep the other from
// running. The exception's text ends up in the world's log.
TEST_F(RoutineTest, AnErrorEndsOnlyThatRoutine) {
  auto bad = host.StartCoroutine(host.Throws());
  auto good = host.StartCoroutine(host.Forever());
  Frames(2);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_TRUE(world.GetLog().Contains("Routine ended by an error: boom"));
}

// The two callbacks add 1 and 10, so the total tells which ran. "Other" is cancelled before any
// frame and never adds its 10; "Close" is due after 0.25 s, so it waits through 0.2 s and fires on
// the third frame, after which its name is no longer pending.
TEST_F(RoutineTest, InvokeAndCancelByName) {
  int fired = 0;
  host.Invoke("Close", 0.25f, [&] { ++fired; });
  host.Invoke("Other", 0.0f, [&] { fired += 10; });
  host.CancelInvoke("Other");
  EXPECT_TRUE(host.IsInvoking("Close"));
  Frames(2);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(host.IsInvoking("Close"));
}

/// Starts work from inside its first frame's Update and notes when each piece runs.
class Timing : public Component {
 public:
  std::vector<std::string> log;
  std::function<void(Timing&)> inFirstUpdate;
  void Update() override {
    // The callback is emptied before it runs, so it runs in the first Update only.
    if (auto f = std::exchange(inFirstUpdate, nullptr)) f(*this);
  }
  Routine Next() {
    co_await WaitForNextFrame();
    Mark("routine");
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds(s);
    Mark("routine");
  }
  void InvokeNow() {
    Invoke("mark", 0, [this] { Mark("invoke"); });
  }
  void Mark(const std::string& what) { log.push_back(what + std::to_string(GetTime().frameCount)); }
};

// Work started during frame 1 has to wait for frame 2, even with no delay, whereas a routine
// started outside a frame resumes in the very next one. The last case starts the routine before
// the invoke and still expects the invoke first, so the order does not come from who asked first.
TEST(FrameTiming, WorkStartedInsideAFrameRunsOnTheNextInvokesBeforeRoutines) {
  struct Case {
    const char* name;
    std::function<void(Timing&)> inUpdate;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"a routine waiting for the next frame", [](Timing& t) { t.StartCoroutine(t.Next()); }, {"routine2"}},
      {"a routine waiting 0 s", [](Timing& t) { t.StartCoroutine(t.Seconds(0)); }, {"routine2"}},
      {"Invoke with no delay", [](Timing& t) { t.InvokeNow(); }, {"invoke2"}},
      {"an invoke and a routine due in one frame: the invoke first",
       [](Timing& t) {
         t.StartCoroutine(t.Next());
         t.InvokeNow();
       },
       {"invoke2", "routine2"}},
  };
  for (auto& c : cases) {
    World w({.logToStderr = false});
    auto& t = w.CreateGameObject("t").AddComponent<Timing>();
    t.inFirstUpdate = c.inUpdate;
    for (int f = 0; f < 3; ++f) w.Step(0.1f);
    EXPECT_EQ(t.log, c.expected) << c.name;
  }
}

// Game time grows by maximumDeltaTime for a 5 s frame. The expected frames need a cap below 0.5 s,
// so that one frame is too short for the wait, and of at least 0.25 s, so that two are enough.
TEST(FrameTiming, ALongStallAdvancesGameTimeByTheMaximumOnly) {
  World w({.logToStderr = false});
  auto& t = w.CreateGameObject("t").AddComponent<Timing>();
  t.StartCoroutine(t.Seconds(0.5f));
  const float cap = w.GetTime().maximumDeltaTime;
  w.Step(5.0f);
  EXPECT_FLOAT_EQ(w.GetTime().deltaTime, cap);
  EXPECT_FLOAT_EQ(w.GetTime().time, cap);
  EXPECT_TRUE(t.log.empty()) << "a 0.5 s wait is not over after one capped frame";
  w.Step(5.0f);
  EXPECT_FLOAT_EQ(w.GetTime().time, 2 * cap);
  EXPECT_EQ(t.log, (std::vector<std::string>{"routine2"}));
}

TEST_F(RoutineTest, AsyncSceneLoadHoldsAtNinetyPercentUntilAllowed) {
  struct Empty : PreparedScene {
    bool Build(World&, Scene&, std::string&) override { return true; }
  };
  // This source gives a scene for any name, so nothing but allowSceneActivation can hold the load
  // back.
  world.GetSceneManager().SetSource([](const std::string&, std::string&) { return std::make_unique<Empty>(); });
  auto op = world.GetSceneManager().LoadSceneAsync("forest");
  // Set before any frame runs, as the load could otherwise go through on the next one.
  op->allowSceneActivation = false;
  EXPECT_FLOAT_EQ(op->progress, 0.0f) << "completes on a later frame";
  // Several frames show that the load really holds at 0.9, with the old scene still active, and is
  // not just slow.
  Frames(3);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(world.GetSceneManager().GetActiveSceneName(), "Untitled");
  op->allowSceneActivation = true;
  Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(world.GetSceneManager().GetActiveSceneName(), "forest");
}

// A source reports failure by returning null and filling in the error. The caller still gets an
// operation, and it ends with both isDone and failed set, so isDone alone does not mean that the
// scene was loaded.
TEST_F(RoutineTest, AsyncLoadOfAMissingSceneFails) {
  world.GetSceneManager().SetSource([](const std::string& n, std::string& e) -> std::unique_ptr<PreparedScene> {
    e = "no scene " + n;
    return nullptr;
  });
  auto op = world.GetSceneManager().LoadSceneAsync("nowhere");
  Frames(2);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(op->failed);
  EXPECT_EQ(world.GetSceneManager().GetActiveSceneName(), "Untitled");
}

}  // namespace
