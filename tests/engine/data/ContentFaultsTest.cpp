// Faults a careless author or a damaged file brings into content JSON: numbers
// out of range, templates that include each other, nesting deep enough to end
// the stack, and a broken copy earlier on the search path. Each is a load
// error naming the file (and the field where there is one), never an abort.
#include <string>

#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

using namespace engine;

struct Fault {
  const char* name;
  std::string text;      ///< written as Scenes/s.json
  const char* expected;  ///< part of the load error
};

// Repeats whole strings on both sides: Nested(2, "[", "]", "1") gives "[[1]]". As `close` is
// repeated unreversed, it must hold the closing marks of one level in their right order.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner) {
  std::string out;
  for (int i = 0; i < depth; ++i) out += open;
  out += inner;
  for (int i = 0; i < depth; ++i) out += close;
  return out;
}

TEST_F(DataTest, SceneFaultsAreLoadErrors) {
  // The numbers fail at different stages: 1e400 is too large even for double, so parsing stops,
  // while 1e300 parses but exceeds float's limit of about 3.4e38 when the field is read.
  // 4294967296 is 2^32, too large for a 32-bit int. The 100 nested objects use two JSON levels
  // each, about 200 in all, which stays under the 256 for values so that the limit of 64 objects
  // is the one reached.
  const Fault faults[] = {
      {"number beyond double", R"({"objects": [{"name": "A", "position": [1e400, 0]}]})", "after field position"},
      {"number beyond float", R"({"objects": [{"components": [{"type": "Node", "speed": 1e300}]}]})",
       "field speed: expected a number in the range of float, got 1e+300"},
      {"whole number beyond int", R"({"objects": [{"components": [{"type": "Node", "id": 1, "mode": 4294967296}]}]})",
       "field mode: expected a whole number in"},
      {"huge float as a layer", R"({"objects": [{"layer": 1e30}]})", "field layer: expected a whole number in"},
      {"rotation beyond float", R"({"objects": [{"rotation": -1e39}]})", "field rotation: expected a number"},
      {"values nested 10000 deep", R"({"objects": [{"name": )" + Nested(10000, "[", "]", "1") + "}]}",
       "values nest deeper than 256 levels"},
      {"objects nested 100 deep",
       R"({"objects": [)" + Nested(100, R"({"children": [)", "]}", "{}") + "]}",
       "objects nest deeper than 64 levels"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    Write("Scenes/s.json", f.text);
    // The fault is met twice: loading must return false instead of throwing, and Prepare then
    // gives the error text to check.
    EXPECT_FALSE(world.GetSceneManager().LoadSceneNow("s"));
    std::string error;
    EXPECT_EQ(resources->GetSceneLoader().Prepare("s", error), nullptr);
    EXPECT_NE(error.find("s.json"), std::string::npos) << error;
    EXPECT_NE(error.find(f.expected), std::string::npos) << error;
  }
}

// A number too large for double breaks the parse, so the message can only give the line and the
// field the parser had reached. One that fits double but not float gets as far as the field and is
// reported by its name and range.
TEST_F(DataTest, DataAssetNumberOutOfRangeIsALoadError) {
  Write("Resources/Big.json", R"({"type": "Settings", "cameraSize": 1e400})");
  Write("Resources/Wide.json", R"({"type": "Settings", "cameraSize": 1e39})");
  std::string error;
  EXPECT_EQ(resources->TryLoad("Big", typeid(Settings), error), nullptr);
  EXPECT_NE(error.find("Big.json: malformed JSON (line 1, after field cameraSize)"), std::string::npos) << error;
  EXPECT_EQ(resources->TryLoad("Wide", typeid(Settings), error), nullptr);
  EXPECT_NE(error.find("Wide.json: field cameraSize: expected a number in the range of float"), std::string::npos)
      << error;
}

TEST_F(DataTest, TemplatesIncludingEachOtherAreRefusedByChain) {
  Write("Resources/Self.json", R"({"object": {"name": "Self", "children": [{"template": "Self"}]}})");
  Write("Resources/Ping.json", R"({"object": {"name": "Ping", "children": [{"template": "Pong"}]}})");
  Write("Resources/Pong.json", R"({"object": {"name": "Pong", "children": [{"template": "Ping"}]}})");
  // The chain starts at the first template included, not at the path asked for: asking for Ping
  // leads to Pong, then Ping, then Pong again.
  const std::pair<const char*, const char*> cases[] = {
      {"Self", "templates include each other: Self -> Self"},
      {"Ping", "templates include each other: Pong -> Ping -> Pong"},
  };
  for (auto& [path, chain] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(resources->Instantiate(path), nullptr);
    EXPECT_GE(world.GetLog().CountStartingWith(std::string("Cannot load resource ") + path), 1);
    // The chain is looked for in the last log line, so nothing may be logged after the refusal.
    EXPECT_NE(world.GetLog().Lines().back().text.find(chain), std::string::npos) << world.GetLog().Lines().back().text;
    // A scene that uses the same template must be refused as well, this time through the error of
    // Prepare.
    Write("Scenes/s.json", std::string(R"({"objects": [{"template": ")") + path + R"("}]})");
    std::string error;
    EXPECT_EQ(resources->GetSceneLoader().Prepare("s", error), nullptr);
    EXPECT_NE(error.find("templates include each other"), std::string::npos) << error;
  }
  // The same template twice side by side is no cycle.
  Write("Resources/Leaf.json", R"({"object": {"name": "Leaf"}})");
  // The third Leaf is a child of an object made from Leaf, but the scene adds it, not Leaf's own
  // file, so following the template still comes to an end.
  Write("Scenes/two.json", R"({"objects": [{"template": "Leaf"}, {"template": "Leaf", "children": [{"template": "Leaf"}]}]})");
  EXPECT_TRUE(world.GetSceneManager().LoadSceneNow("two"));
}

// No template repeats here, so the check for cycles has nothing to find and the depth limit alone
// must stop the chain. T99 has no children and ends it.
TEST_F(DataTest, TemplatesNestedDeepAreRefused) {
  // T0 includes T1 includes ... T99: each file is small, the chain is not.
  for (int i = 0; i < 100; ++i)
    Write("Resources/T" + std::to_string(i) + ".json",
          R"({"object": {"children": [)" + (i < 99 ? R"({"template": "T)" + std::to_string(i + 1) + R"("})" : "") +
              "]}}");
  EXPECT_EQ(resources->Instantiate("T0"), nullptr);
  EXPECT_NE(world.GetLog().Lines().back().text.find("objects nest deeper than 64 levels"), std::string::npos)
      << world.GetLog().Lines().back().text;
  // T80 to T99 make 20 nested objects, well under 64, which also shows that the refusal of T0 does
  // not spoil the templates further down.
  EXPECT_NE(resources->Instantiate("T80"), nullptr) << "a shorter chain is fine";
}

TEST_F(DataTest, BrokenCopyEarlierOnTheSearchPathIsLogged) {
  const auto later = dir / "Later";
  std::filesystem::create_directories(later);
  std::ofstream(later / "Mode.json") << R"({"type": "Settings", "title": "later"})";
  // This root is added after the fixture's own, so its copy of Mode is the second one tried.
  resources->AddRoot(later.string());
  // The text breaks off after the title's colon, so this copy cannot be parsed.
  Write("Resources/Mode.json", R"({"type": "Settings", "title": )");
  auto* s = resources->Load<Settings>("Mode");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->title, "later");
  // The load succeeds, so this line is the sole sign that the first copy was passed over; it must
  // appear exactly once and carry the parse error.
  EXPECT_EQ(world.GetLog().CountStartingWith("Cannot load resource Mode (using a later copy): "), 1);
  EXPECT_NE(world.GetLog().Lines().back().text.find("Mode.json: malformed JSON"), std::string::npos);
}

}  // namespace
}  // namespace datatest
