// The monkey on the probe scene: a seed gives one run (and another seed another),
// its aimed presses reach the probes, every action ends what it starts, and the
// watch tells the game's faults (an unexpected error line, a link opened without
// the gate) from what a child's play rightly causes.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameApp.h"
#include "tests/app/ProbeAppOptions.h"
#include "app/automation/Monkey.h"
#include "app/automation/MonkeyActions.h"
#include "app/automation/MonkeyWatch.h"
#include "app/automation/Snapshot.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/menus/RateDialog.h"

namespace nibblet {
namespace {

struct MonkeyRun {
  nlohmann::json snapshot;
  MonkeyFigures figures;
};

MonkeyRun RunMonkey(std::uint64_t seed, long long frames) {
  AppOptions o = ProbeAppOptions("monkey-run");
  o.seed = seed;
  GameApp app(o);
  std::string error;
  EXPECT_TRUE(app.Boot(error)) << error;
  Monkey monkey(app.GetWorld(), MonkeyDef{.frames = frames, .seed = seed, .platform = app.GetPlatform()});
  while (monkey.BeforeFrame() && app.RunFrame()) monkey.AfterFrame();
  return {Snapshot::Take(app.GetWorld()), monkey.Figures()};
}

TEST(Monkey, ASeedGivesOneRunAndItsPressesReachTheProbes) {
  const MonkeyRun first = RunMonkey(3, 1200);
  const MonkeyRun again = RunMonkey(3, 1200);
  const MonkeyRun other = RunMonkey(4, 1200);
  EXPECT_EQ(first.figures.frames, 1200);
  // The test content lacks the mixer and the physics settings: those are the only error lines.
  for (const auto& p : first.figures.problems) EXPECT_NE(p.find("no such resource"), std::string::npos) << p;
  EXPECT_EQ(first.snapshot, again.snapshot);
  EXPECT_NE(first.snapshot["probes"], other.snapshot["probes"]);
  // Aimed presses find the collider and the UI button; the lens stand-in is dragged.
  const nlohmann::json& probes = first.snapshot["probes"];
  EXPECT_GT(probes["Box"]["clicks"].get<int>(), 0) << probes.dump();
  EXPECT_GT(probes["PlayButton"]["clicks"].get<int>(), 0) << probes.dump();
  EXPECT_GT(probes["Lens"]["drags"].get<int>(), 0) << probes.dump();
}

/// Plays one action's plan to its end, then two quiet frames.
void PlayAction(GameApp& app, MonkeyContext& ctx, const MonkeyAction& action) {
  MonkeyPlan plan;
  if (!action.plan(ctx, plan)) return;
  auto* input = app.GetWorld().GetSystem<engine::Input>();
  while (!plan.Empty()) {
    for (auto& e : plan.Next().events) input->Inject(std::move(e));
    app.RunFrame();
  }
  app.RunFrame();
  app.RunFrame();
}

TEST(Monkey, EveryActionEndsWhatItStarts) {
  GameApp app(ProbeAppOptions("monkey-actions"));
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  engine::World& world = app.GetWorld();
  engine::Random random(9);
  MonkeyContext ctx(world, app.GetPlatform(), random);
  const auto* input = world.GetSystem<engine::Input>();
  const auto* screen = world.GetSystem<engine::Screen>();
  const auto* application = world.GetSystem<engine::Application>();
  for (int round = 0; round < 5; ++round) {
    for (const MonkeyAction& action : MonkeyActions()) {
      SCOPED_TRACE(action.name);
      PlayAction(app, ctx, action);
      for (int b = 0; b < 3; ++b) EXPECT_FALSE(input->GetMouseButton(b));
      EXPECT_EQ(input->TouchCount(), 0);
      for (int k = 1; k < static_cast<int>(engine::KeyCode::Count); ++k)
        EXPECT_FALSE(input->GetKey(static_cast<engine::KeyCode>(k))) << engine::KeyCodeName(static_cast<engine::KeyCode>(k));
      for (const auto& axis : input->Axes()) EXPECT_EQ(input->GetAxis(axis.name), 0.0f) << axis.name;
      EXPECT_TRUE(application->IsFocused());
      EXPECT_FALSE(screen->IsMinimised());
      EXPECT_EQ(screen->Width(), ctx.homeWidth);
      EXPECT_EQ(screen->Height(), ctx.homeHeight);
    }
  }
  EXPECT_FALSE(application->IsQuitRequested());
}

TEST(Monkey, NeverPressesEscapeWhereItWouldQuit) {
  AppOptions o = ProbeAppOptions("monkey-escape");
  o.contentDir = NIBBLET_SOURCE_DIR "/content";
  o.scene = "menu";
  GameApp app(o);
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  for (int i = 0; i < 3; ++i) app.RunFrame();
  engine::World& world = app.GetWorld();
  ASSERT_TRUE(EscapeWouldQuit(world)) << "the menu shows its main panel";
  engine::Random random(5);
  MonkeyContext ctx(world, app.GetPlatform(), random);
  const MonkeyAction* key = nullptr;
  for (const MonkeyAction& a : MonkeyActions())
    if (std::string(a.name) == "key") key = &a;
  ASSERT_NE(key, nullptr);
  int keys = 0;
  for (int i = 0; i < 300; ++i) {
    MonkeyPlan plan;
    ASSERT_TRUE(key->plan(ctx, plan));
    for (const auto& e : plan.Next().events) {
      EXPECT_NE(e.key, engine::KeyCode::Escape);
      ++keys;
    }
  }
  EXPECT_EQ(keys, 300);
}

struct WatchCase {
  const char* name;
  engine::LogLevel level;
  const char* line;       ///< a log line written in the frame, or empty
  const char* link;       ///< a link handed to the opener in the frame, or empty
  int faults;
  int refused;
};

TEST(MonkeyPlan, AnExclusiveGestureKeepsOthersOutUntilItHasRunOut) {
  MonkeyPlan plan;
  plan.Reserve(3);
  EXPECT_FALSE(plan.IsExclusive());
  plan.MakeExclusive();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(plan.IsExclusive()) << frame;
    plan.Next();
  }
  EXPECT_FALSE(plan.IsExclusive());
  plan.Reserve(2);  // the next gesture overlaps again unless it asks otherwise
  EXPECT_FALSE(plan.IsExclusive());
}

TEST(MonkeyWatch, TellsFaultsFromExpectedLines) {
  const WatchCase cases[] = {
      {"an unexpected error line", engine::LogLevel::Error, "Cannot load resource Tabs/fox", "", 1, 0},
      {"a warning", engine::LogLevel::Warning, "Destroying other Lens", "", 0, 0},
      {"a refused link", engine::LogLevel::Warning, "Refusing to open link: javascript:x", "", 0, 1},
      {"a refused link logged as an error", engine::LogLevel::Error, "Refusing to open link: ftp://x", "", 0, 1},
      {"a link after the gate was passed", engine::LogLevel::Info, "[openning promo]: https://a.example/", "https://a.example/", 0, 0},
      {"a link with no gate passed", engine::LogLevel::Info, "", "https://a.example/", 1, 0},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world(engine::WorldDef{.logToStderr = false});
    auto& app = world.AddSystem<engine::Application>(world, nullptr);
    MonkeyWatch watch(world);
    watch.AfterFrame();
    if (*c.line) world.GetLog().Write(c.level, c.line);
    if (*c.link) app.OpenURL(c.link);
    watch.AfterFrame();
    EXPECT_EQ(watch.Figures().problemCount, c.faults);
    EXPECT_EQ(watch.Figures().linksRefused, c.refused);
    if (c.faults > 0) {
      EXPECT_NE(watch.Figures().problems.front().find("frame 2:"), std::string::npos);
    }
  }
}

TEST(MonkeyWatch, OnePassOpensOneLinkAndTheLogRingCannotHideErrors) {
  engine::World world(engine::WorldDef{.logRing = 4, .logToStderr = false});
  auto& app = world.AddSystem<engine::Application>(world, nullptr);
  MonkeyWatch watch(world);
  world.GetLog().Error("Cannot load scene x");
  for (int i = 0; i < 5; ++i) world.GetLog().Info("filler");
  world.GetLog().Info("[openning promo]: https://a.example/");
  app.OpenURL("https://a.example/");
  app.OpenURL("https://b.example/");
  watch.AfterFrame();
  // The error left the ring before it was read: the flood itself is a fault.
  ASSERT_EQ(watch.Figures().problemCount, 2);
  EXPECT_NE(watch.Figures().problems[0].find("left the ring unread"), std::string::npos);
  EXPECT_NE(watch.Figures().problems[1].find("https://b.example/"), std::string::npos);
  EXPECT_EQ(watch.Figures().logLinesMissed, 3u);
}

TEST(MonkeyWatch, ARateDialogNeedsAPassAndOpensOneLink) {
  GameApp app(ProbeAppOptions("monkey-dialog"));
  std::string error;
  ASSERT_TRUE(app.Boot(error)) << error;
  engine::World& world = app.GetWorld();
  MonkeyWatch watch(world);
  watch.AfterFrame();
  const int atBoot = watch.Figures().problemCount;  // the test content's missing resources
  game::RateDialog& dialog = game::RateDialog::Instance(world);

  const game::RateDialogTexts texts{.title = "t", .message = "m", .rateButton = "r", .postponeButton = "p", .rejectButton = {}};
  auto& links = *world.GetSystem<engine::Application>();

  dialog.Show(texts);
  watch.AfterFrame();
  EXPECT_EQ(watch.Figures().problemCount, atBoot + 1) << "shown without a pass";
  dialog.Hide();
  watch.AfterFrame();

  // Shown in the frame a gate screen was passed: the store link its answer opens is allowed,
  // once; with the dialog closed, a further link is not.
  world.GetLog().Info("[openning promo]: ");
  dialog.Show(texts);
  watch.AfterFrame();
  links.OpenURL("https://store.example/nibblet");
  watch.AfterFrame();
  EXPECT_EQ(watch.Figures().problemCount, atBoot + 1) << "a passed gate's dialog opens its link";
  links.OpenURL("https://store.example/again");
  watch.AfterFrame();
  EXPECT_EQ(watch.Figures().problemCount, atBoot + 2) << "one link per showing";
  dialog.Hide();
  watch.AfterFrame();
  links.OpenURL("https://store.example/closed");
  watch.AfterFrame();
  EXPECT_EQ(watch.Figures().problemCount, atBoot + 3) << "no link once it closed";
}

}  // namespace
}  // namespace nibblet
