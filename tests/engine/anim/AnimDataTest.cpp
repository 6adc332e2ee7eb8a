// Animation assets authored as JSON: clips, controllers with state behaviours,
// and an Animator in a scene file naming its controller.
#include <filesystem>
#include <fstream>

#include "AnimFixture.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"

namespace animtest {

// Gives a test its own folder of JSON files and a Resources system that reads from it. The base
// constructor has already put the animation types, EventProbe and CountingBehaviour into registry,
// so the files can name them under "type". A test calls Write for its assets and then loads them
// by path without the extension.
class AnimData : public AnimFixture {
 protected:
  AnimData() {
    // The running test's name is part of the folder name, so tests with different names do not
    // read or delete each other's files.
    dir = std::filesystem::temp_directory_path() /
          ("nibblet-anim-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir / "Anim");
    std::filesystem::create_directories(dir / "Scenes");
    resources = &world.AddSystem<Resources>(world, registry, std::vector<std::string>{dir.string()},
                                            (dir / "Scenes").string());
    // Scene loads go through the loader inside Resources. The lambda reads the resources member
    // when it is called, so that member has to be set before the first scene load.
    world.GetSceneManager().SetSource(
        [this](const std::string& n, std::string& e) { return resources->GetSceneLoader().Prepare(n, e); });
  }
  ~AnimData() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // next load. A stream does not create folders, so path has to lie in Anim or Scenes, which the
  // constructor made.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir / (path + ".json")) << text; }

  std::filesystem::path dir;
  Resources* resources = nullptr;
};

TEST_F(AnimData, ControllerClipsAndBehavioursLoadFromJson) {
  Write("Anim/wave", R"({"type": "AnimationClip", "length": 0.5, "loop": false,
    "curves": [{"path": "Body/Head", "property": "localEulerAngles.z",
                "curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 30}], "interpolation": "Linear"}},
               {"path": "", "property": "localPosition", "y": {"keys": [{"time": 0, "value": 2}]}}],
    "events": [{"time": 0.2, "function": "Say", "arg": "hello"}, {"time": 0.3, "function": "Count", "arg": 4}]})");
  Write("Anim/mouse", R"({"type": "AnimatorController",
    "parameters": [{"name": "Click", "type": "Trigger"}, {"name": "Type", "type": "Int", "defaultInt": 2}],
    "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
      {"name": "Idle", "transitions": [{"destination": "Wave", "conditions": [{"mode": "If", "parameter": "Click"}]}]},
      {"name": "Wave", "clip": "Anim/wave", "speed": 1, "tag": "busy",
       "behaviours": [{"type": "CountingBehaviour", "note": "waving"}],
       "transitions": [{"destination": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
  Write("Scenes/stage", R"({"objects": [{"id": 1, "name": "Puppet", "components": [
      {"type": "Animator", "id": 2, "controller": {"asset": "Anim/mouse"}},
      {"type": "EventProbe", "id": 3}],
    "children": [{"id": 4, "name": "Body", "children": [{"id": 5, "name": "Head"}]}]}]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("stage")) << world.GetLog().Lines().back().text;
  GameObject* puppet = world.FindGameObject("Puppet");
  ASSERT_NE(puppet, nullptr);
  auto* a = puppet->GetComponent<Animator>();
  ASSERT_TRUE(a && a->controller);
  EXPECT_EQ(a->GetInteger("Type"), 2);
  // Wave is the second state in the file, hence states[1]. at(0) throws if no behaviour was
  // loaded, and the cast gives null if an object of another type was built.
  auto* behaviour = dynamic_cast<CountingBehaviour*>(a->controller->layers[0].states[1].behaviours.at(0).get());
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(behaviour->note, "waving");

  world.Step(0.1f);
  a->SetTrigger("Click");
  // The first frame starts the transition with Wave at 0 s; the second completes it with Wave at
  // 0.1 s.
  Frames(2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsTag("busy"));
  EXPECT_EQ(behaviour->enters, 1);
  Frames(2);  // 0.3 s of Wave
  Transform* head = puppet->GetTransform().Find("Body/Head");
  // The curve is linear from 0 to 30 over 0.5 s, so at 0.3 s it gives 30 * 0.3 / 0.5 = 18.
  EXPECT_NEAR(head->GetLocalEulerAngles().z, 18, 1e-3f);
  EXPECT_EQ(puppet->GetTransform().GetLocalPosition().y, 2);
  auto* probeHere = puppet->GetComponent<EventProbe>();
  EXPECT_EQ(probeHere->calls, (std::vector<std::string>{"Say:hello", "Count:4"}));
  // The scene and this call use the same path and must get the same object. The behaviours belong
  // to that object too, so their counters are shared by its users.
  EXPECT_EQ(resources->Load<AnimatorController>("Anim/mouse"), a->controller.Get()) << "one shared controller";
}

TEST_F(AnimData, BadControllersAreLoadErrorsOrWarnings) {
  Write("Anim/unknownBehaviour", R"({"type": "AnimatorController", "layers": [{"states": [
      {"name": "A", "behaviours": [{"type": "NoSuchBehaviour"}]}]}]})");
  Write("Anim/notABehaviour", R"({"type": "AnimatorController", "layers": [{"states": [
      {"name": "A", "behaviours": [{"type": "AnimationClip"}]}]}]})");
  Write("Anim/badMode", R"({"type": "AnimatorController", "layers": [{"states": [
      {"name": "A", "transitions": [{"destination": "A", "conditions": [{"mode": "Sometimes"}]}]}]}]})");
  std::string error;
  // One file per kind of error: a type name nobody registered, a known type that is not a
  // StateMachineBehaviour, and a condition mode that does not exist. Each must give null rather
  // than a partly built controller.
  for (const char* path : {"Anim/unknownBehaviour", "Anim/notABehaviour", "Anim/badMode"})
    EXPECT_EQ(resources->TryLoad(path, typeid(AnimatorController), error), nullptr) << path;

  // Names that do not resolve load, and are reported when an animator first uses the controller.
  Write("Anim/dangling", R"({"type": "AnimatorController", "layers": [{"name": "L", "defaultState": "Gone", "states": [
      {"name": "A", "transitions": [{"destination": "B", "conditions": [{"mode": "If", "parameter": "nope"}]}]}]}]})");
  auto* c = resources->Load<AnimatorController>("Anim/dangling");
  ASSERT_NE(c, nullptr);
  auto& a = world.CreateGameObject("User").AddComponent<Animator>();
  a.controller = Ref<AnimatorController>(c);
  Frames(2);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("L.A")) << "an unknown default falls back to the first state";
  // One warning each for the default state "Gone", the destination "B" and the parameter "nope".
  // Two frames have run, so a count of 3 also shows that they are not repeated per frame.
  EXPECT_EQ(world.GetLog().CountStartingWith("Animator controller 'Anim/dangling': "), 3);
}

}  // namespace animtest
