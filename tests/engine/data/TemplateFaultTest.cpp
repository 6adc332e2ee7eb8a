// A template that is missing or malformed (a card that cannot be opened) fails cleanly: no object,
// one log line naming the resource and what is wrong with its file, and the world goes on.
#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

TEST_F(DataTest, MissingOrMalformedTemplateFailsWithALogLineAndTheWorldGoesOn) {
  Write("Resources/Tabs/cut.json", R"({"object": {"name": "Card", )");
  Write("Resources/Tabs/field.json", R"({"object": {"name": "Card", "components": [{"type": "Node", "sped": 3}]}})");
  Write("Resources/Tabs/type.json", R"({"object": {"name": "Card", "components": [{"type": "Nothing"}]}})");
  struct Case {
    const char* path;
    const char* logged;  ///< what the line must say besides the resource
  };
  const Case cases[] = {{"Tabs/none", "no such resource"},
                        {"Tabs/cut", "cut.json"},
                        {"Tabs/field", "sped"},
                        {"Tabs/type", "Nothing"}};
  for (const Case& c : cases) {
    world.GetLog().ClearRing();
    EXPECT_EQ(resources->Instantiate(c.path), nullptr) << c.path;
    const std::string prefix = std::string("Cannot load resource ") + c.path + ": ";
    ASSERT_EQ(world.GetLog().CountStartingWith(prefix), 1) << c.path;
    EXPECT_NE(world.GetLog().Lines().back().text.find(c.logged), std::string::npos) << world.GetLog().Lines().back().text;
    EXPECT_EQ(world.FindGameObject("Card"), nullptr) << c.path << ": nothing half-built";
  }
  world.Step(0.1f);
  EXPECT_EQ(world.GetTime().frameCount, 1);
}

}  // namespace
}  // namespace datatest
