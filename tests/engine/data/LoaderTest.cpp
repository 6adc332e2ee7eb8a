/*
 * Loads scenes, templates and assets from JSON files and clones the results, checking the live
 * objects, their references and the log. A test writes its files with Write under Scenes or
 * Resources, then loads them through the world's SceneManager or through resources, which also
 * finds the assets and templates that scene files name. Inside a file, objects and components are
 * tied together by id, and the tests follow those ids into real pointers. Files must be on disk
 * before the load that names them, and a type must be registered before a file uses it.
 */
#include "DataFixture.h"

using namespace engine;
using namespace datatest;

TEST_F(DataTest, SceneWithFieldsReferencesAssetsAndEvents) {
  Write("Resources/Settings/forest.json", R"({"type": "Settings", "cameraSize": 7.5, "mode": "Swim", "title": "Forest"})");
  // Objects and components draw ids from one number space: A is 1, its Node 2, B 3 and B's Node 4.
  // The refs to 3 and 4 point forward, to entries that come later under children, so they can be
  // resolved only once those objects exist. Mode is written as a number here and by name in the
  // settings file; both forms must be read.
  Write("Scenes/forest.json", R"({"objects": [
    {"id": 1, "name": "A", "position": [1, 2, 3], "rotation": 90, "scale": [2, 3], "tag": "Player", "layer": 31,
     "components": [{"type": "Node", "id": 2, "speed": 2.5, "flag": true, "label": "hi", "mode": 1,
                     "offset": [1, 2], "tint": "#ff000080", "targets": [{"ref": 4}, null],
                     "other": {"ref": 3}, "settings": {"asset": "Settings/forest"},
                     "onPress": [{"target": 3, "method": "Press"}, {"target": 3, "method": "Say", "arg": "x"}],
                     "onToggle": [{"target": 3, "method": "SetFlag"}]}],
     "children": [{"id": 3, "name": "B", "active": false, "components": [{"type": "Node", "id": 4}]}]}
  ]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("forest"));
  GameObject* a = world.FindGameObject("A");
  ASSERT_NE(a, nullptr);
  auto* n = a->GetComponent<Node>();
  EXPECT_EQ(a->tag, "Player");
  EXPECT_EQ(a->layer, 31) << "the last layer";
  EXPECT_FLOAT_EQ(n->speed, 2.5f);
  EXPECT_EQ(n->id, 2) << "a component's own id field takes the entry id";
  EXPECT_TRUE(n->flag);
  EXPECT_EQ(n->mode, Mode::Swim);
  // The file gives only two numbers, so z falls to 0, whereas a scale falls to 1.
  EXPECT_EQ(n->offset, (Vector3{1, 2, 0}));
  // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(n->tint.a, 128 / 255.0f, 1e-3f);
  EXPECT_NEAR(a->GetTransform().GetEulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(a->GetTransform().GetLocalScale(), (Vector3{2, 3, 1})) << "a two-element scale keeps z = 1";
  GameObject* b = a->Find("B");
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->IsActiveSelf());
  ASSERT_EQ(n->targets.size(), 2u);
  EXPECT_EQ(n->targets[0].Get(), b->GetComponent<Node>());
  // A null entry keeps its place as an empty reference, which is why the list still has two
  // elements.
  EXPECT_FALSE(n->targets[1]);
  EXPECT_EQ(n->other.Get(), b);
  ASSERT_TRUE(n->settings);
  EXPECT_EQ(n->settings->title, "Forest");
  EXPECT_EQ(n->settings.Get(), resources->Load<Settings>("Settings/forest")) << "one shared instance per path";
  // The bindings name object 3, yet Press, Say and SetFlag land on the Node it carries. B is
  // inactive, and the calls must reach it all the same.
  n->onPress.Invoke();
  n->onToggle.Invoke(true);
  auto* bn = b->GetComponent<Node>();
  EXPECT_EQ(bn->pressed, 1);
  // The order shows the route of each argument: "x" is stored in the onPress binding, while "on"
  // comes from the true passed to onToggle.Invoke, whose binding has no arg.
  EXPECT_EQ(bn->calls, (std::vector<std::string>{"x", "on"}));
}

TEST_F(DataTest, BadFilesNameFileObjectAndFieldAndLoadNothing) {
  struct Case {
    const char* body;
    // Part of the logged line, not the whole of it; the file name is checked separately.
    const char* message;
  };
  // The number after "object" is the id of the innermost entry that has one: the Nope component
  // has none, so its object's 1 is reported, while a bad field of the Node reports 2. The layer
  // cases sit on both sides of the range: -1 and 32 are refused, and 31 loads in the test above.
  const Case cases[] = {
      {R"({"objects": [)", "malformed JSON"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Nope"}]}]})", "object 1: unknown component type Nope"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "sped": 1}]}]})",
       "object 2, field sped: unknown field sped of Node"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "speed": "fast"}]}]})",
       "object 2, field speed: expected a number"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "other": {"ref": 99}}]}]})",
       "object 2, field other: reference to unknown id 99"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "mode": "Fly"}]}]})",
       "field mode: \"Fly\" is not one of Mode"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "settings": "Settings/none"}]}]})",
       "field settings: cannot load asset Settings/none"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "onPress": [{"target": 1, "method": "Fly"}]}]}]})",
       "field onPress: no method Fly"},
      {R"({"objects": [{"id": 1}, {"id": 1}]})", "duplicate id 1"},
      {R"({"objects": [{"id": 1, "colour": 1}]})", "unknown object key colour"},
      {R"({"objects": [{"id": 1, "layer": 40}]})", "layer must be 0..31"},
      {R"({"objects": [{"id": 1, "layer": 32}]})", "object 1, field layer: layer must be 0..31"},
      {R"({"objects": [{"id": 1, "layer": -1}]})", "layer must be 0..31"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "other": {"live": 4096}}]}]})",
       "object 2, field other: a \"live\" reference names a running object"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "onPress": [{"target": {"live": 8}, "method": "Press"}]}]}]})",
       "object 2, field onPress: a \"live\" reference"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Node", "id": 2, "other": {"live": "x"}}]}]})",
       "field other: expected an instance id"},
  };
  for (auto& c : cases) {
    Write("Scenes/bad.json", c.body);
    // The check below reads the last line in the log, so a line left from the previous case must
    // not be there to match.
    world.GetLog().ClearRing();
    EXPECT_FALSE(world.GetSceneManager().LoadSceneNow("bad")) << c.body;
    ASSERT_FALSE(world.GetLog().Lines().empty());
    const std::string& line = world.GetLog().Lines().back().text;
    EXPECT_NE(line.find("bad.json"), std::string::npos) << line;
    EXPECT_NE(line.find(c.message), std::string::npos) << "got: " << line;
    // Most of these bodies start with a well-formed object 1, so an empty scene shows that a
    // failure partway leaves no half-built objects behind.
    EXPECT_TRUE(world.GetActiveScene()->Roots().empty()) << c.body;
  }
}

TEST_F(DataTest, BrokenSceneDoesNotReplaceTheLoadedOne) {
  Write("Scenes/good.json", R"({"objects": [{"name": "Keep"}]})");
  Write("Scenes/bad.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("good"));
  // LoadScene is followed by a Step before the checks, so this covers the queued way of loading;
  // the table above covers LoadSceneNow.
  world.GetSceneManager().LoadScene("bad");
  world.Step(0.1f);
  EXPECT_EQ(world.GetSceneManager().GetActiveSceneName(), "good");
  EXPECT_NE(world.FindGameObject("Keep"), nullptr);
}

TEST_F(DataTest, TemplatesInstantiateWithCreationStepsAfterPlacement) {
  Write("Resources/Waypoint.json", R"({"object": {"name": "Waypoint", "components": [{"type": "Node", "speed": 3}],
    "children": [{"name": "Child", "components": [{"type": "Node", "id": 7}]}]}})");
  GameObject* go = resources->Instantiate("Waypoint", Vector3{4, 5, 0}, Quaternion::Identity());
  ASSERT_NE(go, nullptr);
  auto* n = go->GetComponent<Node>();
  EXPECT_FLOAT_EQ(n->speed, 3);
  EXPECT_EQ(n->awakePosition, (Vector3{4, 5, 0})) << "Awake sees the final placement";
  // The same file makes a separate object each time, although its child's component carries the
  // fixed id 7.
  GameObject* second = resources->Instantiate("Waypoint");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, go);
  EXPECT_EQ(resources->Instantiate("Missing"), nullptr);
  EXPECT_TRUE(world.GetLog().Contains("Cannot load resource Missing: no such resource"));
}

TEST_F(DataTest, TemplateInstanceInSceneTakesOverrides) {
  Write("Resources/Waypoint.json", R"({"object": {"name": "Waypoint", "components": [{"type": "Node", "speed": 3}]}})");
  // The two Nodes refer to each other, 2 to 4 and 4 to 2, so neither order of building would do
  // without resolving references afterwards. The ids are given in the overrides, and must end up
  // naming the components that came from the template.
  Write("Scenes/s.json", R"({"objects": [
    {"id": 1, "template": "Waypoint", "name": "W1", "position": [1, 0, 0],
     "components": [{"type": "Node", "id": 2, "targets": [{"ref": 4}]}]},
    {"id": 3, "template": "Waypoint", "name": "W2", "components": [{"type": "Node", "id": 4, "targets": [{"ref": 2}]}]}
  ]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("s"));
  auto* w1 = world.FindGameObject("W1")->GetComponent<Node>();
  auto* w2 = world.FindGameObject("W2")->GetComponent<Node>();
  EXPECT_FLOAT_EQ(w1->speed, 3);
  EXPECT_EQ(w1->targets[0].Get(), w2);
  EXPECT_EQ(w2->targets[0].Get(), w1);
  // The two are the Transform and the template's Node; an override that added its own Node would
  // make three.
  EXPECT_EQ(w1->GetGameObject().Components().size(), 2u) << "override edits, does not add";
}

// Override entries are paired with the template's components of the same type by position: the
// first Node entry edits the first Node, the second the second. An entry with no partner left
// becomes a new component.
TEST_F(DataTest, TwoComponentsOfATypeInOneListAreTwoAndAnOverrideEditsEachOnce) {
  Write("Resources/Pair.json", R"({"object": {"name": "Pair", "components": [
    {"type": "Node", "speed": 3}, {"type": "Node", "speed": 4}]}})");
  Write("Scenes/s.json", R"({"objects": [
    {"id": 1, "name": "Own", "components": [{"type": "Node", "speed": 1}, {"type": "Node", "speed": 2}]},
    {"id": 2, "template": "Pair", "name": "P", "components": [
      {"type": "Node", "label": "first"}, {"type": "Node", "label": "second"}, {"type": "Node", "label": "third"}]}
  ]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("s"));
  auto own = world.FindGameObject("Own")->GetComponents<Node>();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_FLOAT_EQ(own[0]->speed, 1);
  EXPECT_FLOAT_EQ(own[1]->speed, 2);
  auto pair = world.FindGameObject("P")->GetComponents<Node>();
  ASSERT_EQ(pair.size(), 3u) << "two edited in order, the third added";
  EXPECT_FLOAT_EQ(pair[0]->speed, 3);
  EXPECT_EQ(pair[0]->label, "first");
  EXPECT_FLOAT_EQ(pair[1]->speed, 4);
  EXPECT_EQ(pair[1]->label, "second");
  EXPECT_EQ(pair[2]->label, "third");
}

TEST_F(DataTest, CloneRemapsInternalReferences) {
  auto& root = world.CreateGameObject("R");
  auto& child = world.CreateGameObject("C", &root);
  auto& outside = world.CreateGameObject("O");
  auto& n = root.AddComponent<Node>();
  n.other = Ref<GameObject>(child);
  // The target sits outside the tree being cloned, the counterpart of the child reference above:
  // one must be remapped, the other kept.
  n.targets = {Ref<Node>(outside.AddComponent<Node>())};
  n.speed = 9;
  GameObject* copy = resources->Instantiate(root);
  ASSERT_NE(copy, nullptr);
  auto* cn = copy->GetComponent<Node>();
  EXPECT_EQ(copy->GetName(), "R(Clone)");
  EXPECT_FLOAT_EQ(cn->speed, 9);
  EXPECT_EQ(cn->other.Get(), copy->Find("C")) << "inside the copy";
  EXPECT_EQ(cn->targets[0].Get(), outside.GetComponent<Node>()) << "outside stays the same";
}

TEST_F(DataTest, CloneKeepsEventBindingsPointingIntoTheCopy) {
  // Both bindings target the component that owns them, so a copy that kept the old target would
  // press the original instead.
  Write("Resources/Button.json", R"({"object": {"name": "Button", "components": [{"type": "Node", "id": 1,
    "onPress": [{"target": 1, "method": "Say", "arg": "hi"}, {"target": 1, "method": "Press"}]}]}})");
  GameObject* original = resources->Instantiate("Button");
  ASSERT_NE(original, nullptr);
  GameObject* copy = resources->Instantiate(*original);
  ASSERT_NE(copy, nullptr);
  copy->GetComponent<Node>()->onPress.Invoke();
  EXPECT_EQ(copy->GetComponent<Node>()->calls, (std::vector<std::string>{"hi"}));
  EXPECT_EQ(copy->GetComponent<Node>()->pressed, 1);
  EXPECT_EQ(original->GetComponent<Node>()->pressed, 0);
}

TEST_F(DataTest, LoadAllReadsSubfoldersInPathOrderAndSkipsOtherTypes) {
  // Written b before a, so that the sorted result cannot come from the order of creation.
  Write("Resources/Deck/b.json", R"({"type": "Settings", "title": "b"})");
  Write("Resources/Deck/a.json", R"({"type": "Settings", "title": "a"})");
  Write("Resources/Deck/layouts/c.json", R"({"type": "Settings", "title": "layouts/c"})");
  Write("Resources/Deck/layouts/deep/d.json", R"({"type": "Settings", "title": "layouts/deep/d"})");
  // A template rather than a Settings asset, in the same folder: LoadAll has to pass over it, and
  // the static_cast below relies on that.
  Write("Resources/Deck/node.json", R"({"object": {"id": 1, "components": [{"type": "Node"}]}})");
  std::vector<std::string> titles;
  for (engine::Asset* a : resources->LoadAll("Deck", typeid(Settings))) titles.push_back(static_cast<Settings*>(a)->title);
  EXPECT_EQ(titles, (std::vector<std::string>{"a", "b", "layouts/c", "layouts/deep/d"}));
  EXPECT_EQ(resources->Load<Settings>("Deck/layouts/c"), resources->LoadAll("Deck", typeid(Settings))[2])
      << "the shared instance of its path";
}

TEST_F(DataTest, AsyncLoadCompletesOnALaterFrame) {
  Write("Resources/Settings/a.json", R"({"type": "Settings", "title": "A"})");
  auto req = resources->LoadAsync<Settings>("Settings/a");
  // A request that fails must also finish, with failed set, or a caller waiting on isDone would
  // wait forever.
  auto bad = resources->LoadAsync<Settings>("Settings/none");
  EXPECT_FALSE(req->isDone);
  world.Step(0.1f);
  ASSERT_TRUE(req->isDone);
  EXPECT_EQ(static_cast<Settings*>(req->asset.Get())->title, "A");
  EXPECT_TRUE(bad->isDone);
  EXPECT_TRUE(bad->failed);
  // Added after the folder's first asset was loaded; LoadAll must find it as well as the one
  // already held.
  Write("Resources/Settings/b.json", R"({"type": "Settings"})");
  EXPECT_EQ(resources->LoadAll("Settings", typeid(Settings)).size(), 2u);
}

namespace {
// Awake takes no arguments, so the count goes through this pointer. It must point at a live int
// before an AwakeCounter wakes.
int* gAwakes = nullptr;  // set by the test below
class AwakeCounter : public Component {
 public:
  void Awake() override { ++*gAwakes; }
};
// Left out of the registry on purpose, to ask for a type that no file entry can name.
class Unregistered : public Component {};
}  // namespace

TEST_F(DataTest, TypedInstantiateRefusesARootWithoutTheTypeAndMakesNothing) {
  int awakes = 0;
  gAwakes = &awakes;
  // The files below name this type by its string, so it has to be registered before they are
  // loaded.
  world.GetSystem<TypeRegistry>()->Component<AwakeCounter>("AwakeCounter");
  // The Node sits on a child, not on the root the caller asks about.
  Write("Resources/Cards/owl.json", R"({"object": {"name": "Card", "components": [{"type": "AwakeCounter"}],
    "children": [{"name": "Face", "components": [{"type": "Node"}, {"type": "AwakeCounter"}]}]}})");
  Write("Resources/Cards/good.json", R"({"object": {"name": "Good", "components": [{"type": "Node", "speed": 2}]}})");
  struct Case {
    const char* name;
    std::function<Component*()> make;
    const char* message;
  };
  // Both overloads, with and without a placement, must refuse alike. The last case uses a template
  // that loads well, so only the missing type can be the reason; its message has the C++ type
  // name, as there is no registered one.
  const Case cases[] = {
      {"registered type", [&] { return resources->Instantiate<Node>("Cards/owl"); },
       "Cannot instantiate Cards/owl: its root object has no Node"},
      {"placed", [&] { return resources->Instantiate<Node>("Cards/owl", Vector3{1, 2, 0}, Quaternion::Identity()); },
       "Cannot instantiate Cards/owl: its root object has no Node"},
      {"type not in the registry", [&] { return resources->Instantiate<Unregistered>("Cards/good"); },
       "Cannot instantiate Cards/good: its root object has no (anonymous namespace)::Unregistered"},
  };
  for (auto& c : cases) {
    world.GetLog().ClearRing();
    EXPECT_EQ(c.make(), nullptr) << c.name;
    EXPECT_TRUE(world.GetLog().Contains(c.message)) << c.name;
    // Steps a frame before counting, so that an object or an Awake put off until the next frame
    // would show too. Counters sit on both the root and the child, so either one waking is
    // noticed.
    world.Step(0.1f);
    EXPECT_TRUE(world.GetActiveScene()->Roots().empty()) << c.name;
    EXPECT_EQ(awakes, 0) << c.name << ": no creation step ran";
  }
  // The matching case: a root that does have the type is returned, placed before its Awake.
  Node* good = resources->Instantiate<Node>("Cards/good", Vector3{3, 0, 0}, Quaternion::Identity());
  ASSERT_NE(good, nullptr);
  EXPECT_FLOAT_EQ(good->speed, 2);
  EXPECT_EQ(good->awakePosition, (Vector3{3, 0, 0}));
  EXPECT_EQ(resources->Instantiate<Node>("Cards/none"), nullptr);
  // The int it pointed at ends with this test.
  gAwakes = nullptr;
}

namespace {
// A field named like an entry key ("type") is set through its alias.
class Tile : public Component {
 public:
  // The default differs from the Swim in the file, so a value that was never read or was lost in
  // cloning would show as Walk.
  Mode type = Mode::Walk;
};
}  // namespace

TEST_F(DataTest, AFieldNamedLikeAnEntryKeyIsReadAndClonedThroughItsAlias) {
  // In a component entry the key "type" already picks the component's class, so the field of that
  // name needs another key in the file.
  world.GetSystem<TypeRegistry>()->Component<Tile>("Tile").Field("type", &Tile::type).Alias("tileType");
  Write("Scenes/s.json", R"({"objects": [{"id": 1, "name": "T", "components": [{"type": "Tile", "tileType": "Swim"}]}]})");
  ASSERT_TRUE(world.GetSceneManager().LoadSceneNow("s"));
  GameObject* t = world.FindGameObject("T");
  EXPECT_EQ(t->GetComponent<Tile>()->type, Mode::Swim);
  GameObject* copy = resources->Instantiate(*t);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Tile>()->type, Mode::Swim) << "the clone writes it under the alias";
}
