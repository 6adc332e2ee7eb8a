// Boot and loop of the real app, headless on the test content: the seed reaches
// the world's Random, a quit (the game's or a window close) ends the run with 0,
// and the frame limit ends it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "tests/app/ProbeAppOptions.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"

namespace nibblet {
namespace {

std::vector<std::uint32_t> FirstRandoms(std::uint64_t seed) {
  AppOptions o = ProbeAppOptions("seed");
  o.seed = seed;
  GameApp app(o);
  std::string error;
  EXPECT_TRUE(app.Boot(error)) << error;
  std::vector<std::uint32_t> out;
  for (int i = 0; i < 4; ++i) out.push_back(app.GetWorld().GetRandom().NextU32());
  return out;
}

TEST(GameApp, SeedFlagSeedsTheWorldsRandom) {
  EXPECT_EQ(FirstRandoms(7), FirstRandoms(7));
  EXPECT_NE(FirstRandoms(7), FirstRandoms(8));
}

TEST(GameApp, QuitEndsTheRunWithZero) {
  GameApp app(ProbeAppOptions("quit"));
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  EXPECT_TRUE(app.RunFrame());
  app.GetWorld().GetSystem<engine::Application>()->Quit();
  EXPECT_FALSE(app.RunFrame());  // the frame under way still runs; the loop ends after it
  EXPECT_EQ(app.FramesRun(), 2);
  EXPECT_EQ(app.ExitCode(), 0);
}

TEST(GameApp, WindowCloseEndsTheRunWithZero) {
  GameApp app(ProbeAppOptions("close"));
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  app.GetWorld().GetSystem<engine::Input>()->Inject(engine::PlatformEvent::Simple(engine::PlatformEventType::Quit));
  EXPECT_FALSE(app.RunFrame());
  EXPECT_EQ(app.FramesRun(), 1);
  EXPECT_EQ(app.ExitCode(), 0);
}

TEST(GameApp, FrameLimitEndsTheRun) {
  AppOptions o = ProbeAppOptions("frames");
  o.frames = 3;
  GameApp app(o);
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.FramesRun(), 3);
  EXPECT_EQ(app.GetWorld().GetTime().frameCount, 3);
}

TEST(GameApp, BootRefusesWhatCannotStart) {
  const std::pair<void (*)(AppOptions&), const char*> cases[] = {
      {[](AppOptions& o) { o.scene = "nowhere"; }, "no scene named \"nowhere\""},
      {[](AppOptions& o) { o.language = "xx"; }, "no language \"xx\""},
      {[](AppOptions& o) { o.script = "/nonexistent/script.txt"; }, "/nonexistent/script.txt: cannot read the script"},
  };
  for (auto& [change, message] : cases) {
    AppOptions o = ProbeAppOptions("refuse");
    change(o);
    GameApp app(o);
    std::string error;
    EXPECT_FALSE(app.Boot(error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace nibblet
