// The physics settings asset: layer names and the collision matrix from content,
// faulty files, and trigger pairs filtered by the matrix while masked queries are not.
#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "engine/data/Resources.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::test {

namespace fs = std::filesystem;

namespace {

// Listens on the trigger's own object and keeps the names of the colliders that enter and leave,
// in call order. Every call adds an entry, so comparing a whole list also catches a repeated or
// unexpected event, not just a missing one.
class EnterCounter : public Component, public ITriggerListener {
 public:
  // It overrides no frame method, so it opts out of those calls; the trigger callbacks are all it
  // needs.
  EnterCounter() { SetReceivesFrameCalls(false); }
  void OnTriggerEnter2D(Collider2D& other) override { entered.push_back(other.GetName()); }
  void OnTriggerExit2D(Collider2D& other) override { exited.push_back(other.GetName()); }
  std::vector<std::string> entered, exited;
};

// Walks all 32 x 32 ordered pairs, so each pair is asked in both directions and each layer against
// itself; a single refusal makes the result false.
bool EveryPairMeets(const PhysicsWorld& physics) {
  for (int a = 0; a < 32; ++a)
    for (int b = 0; b < 32; ++b)
      if (!physics.GetLayerCollision(a, b)) return false;
  return true;
}

}  // namespace

// Gives each test a folder for its own settings files next to the shipped content. A test writes a
// file if it needs one, applies it by resource path, then reads the outcome from the world's log
// and the layer matrix of physics.
class PhysicsSettingsTest : public PhysicsFixture {
 protected:
  PhysicsSettingsTest() {
    // The running test's name is part of the folder name, so tests in this class don't see each
    // other's files.
    dir = fs::temp_directory_path() /
          ("nibblet-physics-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(dir / "Settings");
    auto& reg = world.AddSystem<TypeRegistry>();
    RegisterPhysicsTypes(reg);
    // Two roots let the same Apply reach both a file written by the test and the shipped settings,
    // for which no test writes a file.
    const std::vector<std::string> roots{dir.string(), NIBBLET_SOURCE_DIR "/content/Resources"};
    resources = &world.AddSystem<Resources>(world, reg, roots, (dir / "Scenes").string());
  }
  // This body runs before the base class destroys the world, so the folder is removed while
  // Resources still exists.
  ~PhysicsSettingsTest() override { fs::remove_all(dir); }
  /// Writes Settings/<name>.json in the test's own folder.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "Settings" / (name + ".json")) << text; }
  void Apply(const std::string& path) { PhysicsSettings::LoadAndApply(*resources, physics, world.GetLog(), path); }
  // Counts log lines by prefix, so a test that applies several files has to clear the ring before
  // each one to count its messages alone.
  int Errors() { return world.GetLog().CountStartingWith("physics settings "); }

  fs::path dir;
  Resources* resources = nullptr;
};

TEST_F(PhysicsSettingsTest, ShippedSettingsNameTheLayersAndLetCameraAreasMeetTheCharacterOnly) {
  Apply(PhysicsSettings::DefaultPath);
  EXPECT_EQ(Errors(), 0);
  const int character = physics.NameToLayer("Character"), area = physics.NameToLayer("CameraArea");
  EXPECT_EQ(physics.NameToLayer("Default"), 0);
  EXPECT_EQ(physics.NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(physics.NameToLayer("UI"), 5);
  EXPECT_EQ(character, 8);
  EXPECT_EQ(area, 9);
  EXPECT_EQ(physics.LayerToName(9), "CameraArea");
  EXPECT_EQ(physics.LayerToName(31), "");
  EXPECT_EQ(physics.NameToLayer(""), -1);
  EXPECT_EQ(physics.NameToLayer("Water"), -1);
  // Layer 9 must meet layer 8 and nothing else, not even itself, in either argument order. The
  // character's pair with the area is already covered at other = 8, so the check inside the if
  // leaves it out.
  for (int other = 0; other < 32; ++other) {
    SCOPED_TRACE(other);
    EXPECT_EQ(physics.GetLayerCollision(area, other), other == character);
    EXPECT_EQ(physics.GetLayerCollision(other, area), other == character);
    if (other != area) {
      EXPECT_TRUE(physics.GetLayerCollision(character, other));
    }
  }
  EXPECT_TRUE(physics.GetLayerCollision(0, 0));
  EXPECT_TRUE(physics.GetLayerCollision(0, 5));
}

// A pair meets only if neither side objects: a layer with a list accepts just the layers on it,
// while a layer without one accepts all.
TEST_F(PhysicsSettingsTest, ALayerListMeetsOnlyWhereBothSidesAgree) {
  // Names take their numbers from their position, so A is 1, B is 2 and C is 3, and an unnamed
  // layer is written as its number. C's empty list refuses everything, unlike B, which has no list
  // at all.
  Write("Lists", R"({"type": "PhysicsSettings", "layerNames": ["Default", "A", "B", "C"],
                     "layerCollisions": {"A": ["B", "12"], "C": [], "12": ["A", "Default"]}})");
  Apply("Settings/Lists");
  ASSERT_EQ(Errors(), 0);
  struct Case {
    int a, b;
    bool meet;
  };
  const Case cases[] = {
      {1, 2, true},    // A lists B, B lists nothing: meets everything
      {1, 1, false},   // A does not list itself
      {1, 0, false},   // A does not list Default
      {1, 12, true},   // both sides list each other, one by number
      {12, 0, true},   // 12 lists Default
      {12, 2, false},  // 12 does not list B
      {3, 3, false},   // C meets nothing
      {3, 0, false},
      {2, 0, true},  // unlisted layers meet each other
      {31, 31, true},
  };
  // Both orders are asked because the lists are one-sided: A names B, yet 2-1 must answer the same
  // as 1-2.
  for (const Case& c : cases) {
    EXPECT_EQ(physics.GetLayerCollision(c.a, c.b), c.meet) << c.a << "-" << c.b;
    EXPECT_EQ(physics.GetLayerCollision(c.b, c.a), c.meet) << c.b << "-" << c.a;
  }
}

TEST_F(PhysicsSettingsTest, AMissingOrFaultyFileIsLoggedAndEveryLayerStillMeets) {
  struct Case {
    const char* name;
    const char* text;  ///< nullptr: no file
    const char* mentions;
  };
  // Builds L0 to L32, one name more than the 32 layers. The string needs to outlive the table
  // below, which keeps a pointer into it.
  const std::string names33 = [] {
    std::string s = R"({"type": "PhysicsSettings", "layerNames": [)";
    for (int i = 0; i < 33; ++i) s += (i ? ", \"L" : "\"L") + std::to_string(i) + "\"";
    return s + "]}";
  }();
  const Case cases[] = {
      {"Missing", nullptr, "no such resource"},
      {"NotJson", R"({"type": "PhysicsSettings", "layerNames": [)", "Settings/NotJson"},
      {"OtherType", R"({"type": "BoxCollider2D"})", "Settings/OtherType"},
      {"NamesNotStrings", R"({"type": "PhysicsSettings", "layerNames": [0, 1]})", "layerNames"},
      {"UnknownField", R"({"type": "PhysicsSettings", "layers": []})", "layers"},
      {"TooManyNames", names33.c_str(), "33 names"},
      {"SameNameTwice", R"({"type": "PhysicsSettings", "layerNames": ["Default", "UI", "UI"]})", "\"UI\""},
      {"UnknownKey", R"({"type": "PhysicsSettings", "layerNames": ["Default"], "layerCollisions": {"Water": []}})",
       "\"Water\""},
      {"UnknownValue",
       R"({"type": "PhysicsSettings", "layerNames": ["Default"], "layerCollisions": {"Default": ["Sky"]}})", "\"Sky\""},
      {"LayerOutOfRange", R"({"type": "PhysicsSettings", "layerCollisions": {"32": []}})", "\"32\""},
      {"NegativeLayer", R"({"type": "PhysicsSettings", "layerCollisions": {"0": ["-1"]}})", "\"-1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The Missing case has no text, so nothing is written and the path leads to no file.
    if (c.text) Write(c.name, c.text);
    // Without this, lines from earlier cases would still count and the check for exactly one error
    // would fail from the second case on.
    world.GetLog().ClearRing();
    Apply(std::string("Settings/") + c.name);
    // Stops the test here if nothing was logged, since the next line takes the last entry of the
    // log.
    ASSERT_EQ(Errors(), 1);
    const std::string& line = world.GetLog().Lines().back().text;
    EXPECT_NE(line.find(std::string("Settings/") + c.name), std::string::npos) << line;
    EXPECT_NE(line.find(c.mentions), std::string::npos) << line;
    EXPECT_NE(line.find("every layer meets every other"), std::string::npos) << line;
    EXPECT_TRUE(EveryPairMeets(physics));
    // Several cases list a valid Default before their mistake, so -1 shows that the names read up
    // to that point are dropped too.
    EXPECT_EQ(physics.NameToLayer("Default"), -1);  // nothing of a faulty file is applied
  }
}

TEST_F(PhysicsSettingsTest, CameraAreasHearOnlyTheCharacterButPointerQueriesStillFindThem) {
  Apply(PhysicsSettings::DefaultPath);
  // The area spans -2 to 2 on both axes, and the three boxes start around x = -6, well clear of
  // it.
  auto& area = Box("Area", {0, 0}, {4, 4}, physics.NameToLayer("CameraArea"));
  area.isTrigger = true;
  auto& heard = area.GetGameObject().AddComponent<EnterCounter>();
  auto& prop = Box("Prop", {-6, 0}, {1, 1}, 0);
  auto& mouse = Box("Mouse", {-6, 3}, {1, 1}, physics.NameToLayer("Character"));
  auto& otherArea = Box("OtherArea", {-6, -3}, {1, 1}, physics.NameToLayer("CameraArea"));
  otherArea.isTrigger = true;
  // A first step with everything apart means that any later enter event comes from a move.
  Frame();
  // Each box gets a frame of its own at the centre and stays there, so all three overlap the area
  // at the end, yet only the one on layer 8 may be reported.
  for (auto* c : {&prop, &mouse, &otherArea}) {
    c->GetTransform().SetPosition({0, 0, 0});
    Frame();
  }
  EXPECT_EQ(heard.entered, (std::vector<std::string>{"Mouse"}));
  // All three leave in the same frame; the two that never entered must not produce an exit either.
  for (auto* c : {&prop, &mouse, &otherArea}) c->GetTransform().SetPosition({-6, 0, 0});
  Frame();
  EXPECT_EQ(heard.exited, (std::vector<std::string>{"Mouse"}));
  // Presses reach the area through a layer mask; the matrix has no say there.
  const int eventMask = ~(1 << physics.NameToLayer("Ignore Raycast"));
  // (1.5, 1.5) lies inside the area, and the other boxes are back at x = -6, so the area is the
  // sole candidate.
  EXPECT_EQ(physics.OverlapPointAll({1.5f, 1.5f}, eventMask), (std::vector<Collider2D*>{&area}));
  EXPECT_EQ(physics.OverlapPoint({1.5f, 1.5f}, eventMask), &area);
  // A zero direction turns the ray into a point query at its origin, so the length plays no part.
  EXPECT_EQ(physics.Raycast({1.5f, 1.5f}, {0, 0}, Mathf::Infinity, eventMask).collider.Get(), &area);
}

}  // namespace engine::test
