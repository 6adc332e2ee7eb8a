// Lifecycle and frame order: each case is a sequence of steps and the calls it must produce.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

std::vector<std::string>* gCalls = nullptr;  // set by each test; components record here

// Writes each hook as "tag.hook" into the shared list, so one list shows the order across
// components. The callbacks run after the entry is written, so whatever they cause is listed
// behind it.
class Recorder : public Component {
 public:
  std::string tagName = "c";
  void Awake() override {
    Rec("Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { Rec("OnEnable"); }
  void Start() override { Rec("Start"); }
  void Update() override { Rec("Update"); if (onUpdate) onUpdate(); }
  void LateUpdate() override { Rec("LateUpdate"); }
  void OnDisable() override { Rec("OnDisable"); }
  void OnDestroy() override { Rec("OnDestroy"); }
  std::function<void()> onUpdate;
  std::function<void()> onAwake;
  // The part before the first wait records "routine", and each later resume records "tick". It
  // never ends by itself, so only the engine can stop it.
  Routine Ticks() {
    Rec("routine");
    for (;;) {
      co_await WaitForNextFrame();
      Rec("tick");
    }
  }
  // Starts both kinds of deferred work, so one call tests that a destroy request stops coroutines
  // and invokes alike.
  void StartTicksAndInvoke() {
    StartCoroutine(Ticks());
    Invoke("record", 0, [this] { Rec("invoke"); });
  }

 private:
  void Rec(const char* hook) {
    // The check matters at teardown: TearDown clears the pointer, then calls is destroyed before
    // world, so a hook run by the dying world would otherwise write to a list that is gone.
    if (gCalls) gCalls->push_back(tagName + "." + hook);
  }
};

class PhaseProbe : public WorldSystem {
 public:
  void OnInput(World&) override { gCalls->push_back("input"); }
  void OnPhysics(World&) override { gCalls->push_back("physics"); }
  void OnAnimate(World&) override { gCalls->push_back("animate"); }
  void OnBeforeRender(World&) override { gCalls->push_back("beforeRender"); }
  void OnRender(World&) override { gCalls->push_back("render"); }
  void OnEndOfFrame(World&) override { gCalls->push_back("endOfFrame"); }
  void OnPresent(World&) override { gCalls->push_back("present"); }
};

// Tag and enabled state are set before the component is attached, because attaching to an active
// object runs Awake at once. Setting them later would record the wrong tag and let OnEnable run
// for a component meant to start disabled.
Recorder& Add(GameObject& go, std::string tag, bool enabled = true) {
  auto r = std::make_unique<Recorder>();
  r->tagName = std::move(tag);
  r->SetEnabled(enabled);
  return static_cast<Recorder&>(go.AddComponent(std::move(r)));
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls = &calls; }
  void TearDown() override { gCalls = nullptr; }
  // Hands over the recorded calls and leaves the list empty, so each check sees only what happened
  // since the last one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  World world{{.logToStderr = false}};
  std::vector<std::string> calls;
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, CreationActivationAndFrames) {
  struct Case {
    const char* name;
    std::function<void(World&)> act;
    V expected;
  };
  std::vector<Case> cases = {
      {"active object", [](World& w) { Add(w.CreateGameObject("a"), "a"); w.Step(0.1f); },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"inactive object waits for activation",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         go.SetActive(false);
         Add(go, "a");
         // This step must record nothing: the expected list holds a single frame, the one after
         // activation.
         w.Step(0.1f);
         go.SetActive(true);
         w.Step(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"created disabled: Awake only, Start when first enabled",
       [](World& w) {
         auto& c = Add(w.CreateGameObject("a"), "a", false);
         // Only Awake comes from this frame. Start waits for the component to be enabled and then
         // runs once, in the second step.
         w.Step(0.1f);
         c.SetEnabled(true);
         w.Step(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
      {"deactivate and reactivate: no second Awake or Start",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         Add(go, "a");
         w.Step(0.1f);
         go.SetActive(false);
         w.Step(0.1f);
         // No step follows, so the last OnEnable must come from SetActive itself.
         go.SetActive(true);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable"}},
      {"parent deactivation reaches children",
       [](World& w) {
         auto& p = w.CreateGameObject("p");
         auto& ch = w.CreateGameObject("ch", &p);
         Add(ch, "ch");
         p.SetActive(false);
         // The child is already inactive through its parent, so this records no second OnDisable.
         // It does set the child's own flag, which is why reactivating the parent is not enough.
         ch.SetActive(false);
         p.SetActive(true);  // child stays inactive by itself
         ch.SetActive(true);
       },
       {"ch.Awake", "ch.OnEnable", "ch.OnDisable", "ch.OnEnable"}},
      {"destroy object: after the update phase, OnDisable then OnDestroy",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         auto& c = Add(go, "a");
         w.Step(0.1f);
         // The request is made in the middle of Update: that call is still listed, but LateUpdate
         // is not. The third step shows that nothing runs after OnDestroy.
         c.onUpdate = [&w, &go] { w.Destroy(go); };
         w.Step(0.1f);
         w.Step(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.OnDisable", "a.OnDestroy"}},
      {"destroy one component; the other stays",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         auto& a = Add(go, "a");
         Add(go, "b");
         // The request comes before the first frame, so a never gets Start. Its OnDisable and
         // OnDestroy follow b's LateUpdate, not the Destroy call.
         w.Destroy(a);
         w.Step(0.1f);
       },
       {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.LateUpdate", "a.OnDisable",
        "a.OnDestroy"}},
      {"destroyed by an earlier component's Update: no Update of its own that frame",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         auto& a = Add(go, "a");
         auto& b = Add(go, "b");
         w.Step(0.1f);
         // Drops the creation calls and the first frame, so the expected list covers only the
         // frame in which b is destroyed.
         gCalls->clear();
         a.onUpdate = [&w, &b] { w.Destroy(b); };
         w.Step(0.1f);
       },
       {"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}},
      {"refused in its own Awake: no Start, Update or LateUpdate",
       [](World& w) {
         auto r = std::make_unique<Recorder>();
         r->tagName = "a";
         // The raw pointer is captured because r is moved into the object before Awake runs.
         // OnEnable still follows the request, so OnDisable and OnDestroy have a matching start.
         r->onAwake = [p = r.get()] { p->GetWorld().Destroy(*p); };
         w.CreateGameObject("a").AddComponent(std::move(r));
         w.Step(0.1f);
         w.Step(0.1f);
       },
       {"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}},
      {"destroy requested on an ancestor reaches the children at once",
       [](World& w) {
         auto& p = w.CreateGameObject("p");
         Add(w.CreateGameObject("ch", &p), "ch");
         // Only the parent is named, yet the child gets no Start in the next frame. It must count
         // as destroyed from the request on, not from the end of the frame.
         w.Destroy(p);
         w.Step(0.1f);
       },
       {"ch.Awake", "ch.OnEnable", "ch.OnDisable", "ch.OnDestroy"}},
      {"no routine step or invoke after the request; a new routine does not start",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         auto& a = Add(go, "a");
         a.StartTicksAndInvoke();
         w.Step(0.1f);
         // This second set is still waiting when the request comes, next to the endless routine of
         // the first. The callback then starts a third set after the request. No "routine", "tick"
         // or "invoke" may appear from any of them.
         a.StartTicksAndInvoke();
         gCalls->clear();
         a.onUpdate = [&w, &go, &a] {
           w.Destroy(go);
           a.StartTicksAndInvoke();
         };
         w.Step(0.1f);
       },
       {"a.Update", "a.OnDisable", "a.OnDestroy"}},
      {"never-activated object destroyed: no OnDestroy",
       [](World& w) {
         auto& go = w.CreateGameObject("a");
         go.SetActive(false);
         Add(go, "a");
         // Awake never ran, and OnDestroy is its counterpart, so the expected list is empty.
         w.Destroy(go);
         w.Step(0.1f);
       },
       {}},
      {"construction defers creation steps until fields are set",
       [](World& w) {
         // Between these two calls creation steps are held back. "built" is therefore listed
         // before Awake, although the component was added earlier.
         w.BeginConstruction();
         auto& go = w.CreateGameObject("a");
         Add(go, "a");
         gCalls->push_back("built");
         w.EndConstruction();
       },
       {"built", "a.Awake", "a.OnEnable"}},
  };
  for (auto& c : cases) {
    World w({.logToStderr = false});
    // The world of the previous case was destroyed while recording was still on, so calls from its
    // teardown may be in the list.
    calls.clear();
    c.act(w);
    EXPECT_EQ(calls, c.expected) << c.name;
  }
}

TEST_F(LifecycleTest, FrameOrderOfSystemsAndComponents) {
  world.AddSystem<PhaseProbe>();
  Add(world.CreateGameObject("a"), "a");
  // Discards Awake and OnEnable, which ran while the object was built, to leave one plain frame.
  Take();
  // Start falls between input and physics, so a component is ready before the first physics phase
  // it takes part in. Update runs after physics, and LateUpdate after animation.
  world.Step(0.1f);
  EXPECT_EQ(Take(), (V{"input", "a.Start", "physics", "a.Update", "animate", "a.LateUpdate", "beforeRender", "render",
                       "endOfFrame", "present"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
  auto& go = world.CreateGameObject("a");
  auto& a = Add(go, "a");
  world.Step(0.1f);
  a.onUpdate = [&] {
    a.onUpdate = nullptr;
    Add(go, "b");
  };
  Take();
  // Within this frame b gets only Awake and OnEnable, not even LateUpdate. The second step gives
  // it Start ahead of the first Update.
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_EQ(Take(), (V{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "b.Start", "a.Update", "b.Update",
                       "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, RefEmptiesWhenDestructionTakesEffect) {
  auto& go = world.CreateGameObject("a");
  auto& c = Add(go, "a");
  Ref<GameObject> goRef(go);
  Ref<Recorder> cRef(c);
  world.Step(0.1f);
  // Destroy only files the request. Both Refs stay filled until the next step carries it out, and
  // then the component's Ref must empty along with the object's.
  world.Destroy(go);
  EXPECT_TRUE(goRef) << "still there until the end of the update phase";
  world.Step(0.1f);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(cRef);
  EXPECT_EQ(world.FindGameObject("a"), nullptr);
}

TEST_F(LifecycleTest, SurvivorsKeepLivingAcrossLoads) {
  struct Source : PreparedScene {
    // "built" is recorded after the object was added, so its place before new.Awake shows that a
    // load holds creation steps back until Build returns.
    bool Build(World& w, Scene&, std::string&) override {
      Add(w.CreateGameObject("new"), "new");
      gCalls->push_back("built");
      return true;
    }
  };
  world.GetSceneManager().SetSource([](const std::string&, std::string&) { return std::make_unique<Source>(); });
  // Records the loaded scene's name and the active one. Both must read "next", which shows that
  // the switch is complete before listeners are told.
  world.GetSceneManager().sceneLoaded.AddListener([&](Scene& s) {
    calls.push_back("loaded:" + s.GetName() + ":" + world.GetSceneManager().GetActiveSceneName());
  });
  auto& keep = world.CreateGameObject("keep");
  Add(keep, "keep");
  world.DontDestroyOnLoad(keep);
  Add(world.CreateGameObject("old"), "old");
  world.Step(0.1f);
  Take();
  // LoadScene only asks for the change. The old scene finishes its frame through LateUpdate, then
  // is torn down, and the new one is built within the same step.
  world.GetSceneManager().LoadScene("next");
  world.Step(0.1f);
  EXPECT_EQ(Take(), (V{"keep.Update", "old.Update", "keep.LateUpdate", "old.LateUpdate", "old.OnDisable",
                       "old.OnDestroy", "built", "new.Awake", "new.OnEnable", "loaded:next:next"}));
  // The survivor carries on with Update, with no second Awake or Start. The new object's Start
  // comes before either Update.
  world.Step(0.1f);
  EXPECT_EQ(Take(), (V{"new.Start", "keep.Update", "new.Update", "keep.LateUpdate", "new.LateUpdate"}));
}

TEST_F(LifecycleTest, FailedSceneBuildLeavesNothingHalfBuilt) {
  struct Broken : PreparedScene {
    // Build fails only after it has added an object, so there is something to throw away. Its
    // Awake must not have run, and the error text must reach the log.
    bool Build(World& w, Scene&, std::string& error) override {
      Add(w.CreateGameObject("partial"), "partial");
      error = "bad field";
      return false;
    }
  };
  world.GetSceneManager().SetSource([](const std::string&, std::string&) { return std::make_unique<Broken>(); });
  EXPECT_FALSE(world.GetSceneManager().LoadSceneNow("broken"));
  EXPECT_TRUE(calls.empty()) << "no creation step of a half-built scene runs";
  // The partial object must also be gone from lookup, not merely inactive.
  EXPECT_EQ(world.FindGameObject("partial"), nullptr);
  EXPECT_TRUE(world.GetLog().Contains("Cannot load scene broken: bad field"));
}

}  // namespace
