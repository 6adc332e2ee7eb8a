#pragma once
// Monkey: plays the game at random for a number of frames, the way a small
// child would — presses, drags, long presses, up to five fingers (the gate's
// three-finger swipe too), keys, a gamepad, language changes, window resizes,
// minimising, focus loss — through the same platform events the script runner
// injects, and aimed part of the time at the buttons and colliders on the
// screen so that it reaches every scene (MonkeyActions holds the table). Now and
// then a new action starts while others still run, so presses overlap.
//
// Its choices come from its own generator, seeded from the run's seed: the
// game's shared Random is seeded by the same flag and left to the game, so a
// seed gives one run, frame for frame. The monkey reaches the outside world only
// through the game's parental gate screens; MonkeyWatch checks that.
#include <cstdint>
#include <string>
#include <vector>

#include "app/automation/MonkeyActions.h"
#include "app/automation/MonkeyPlan.h"
#include "app/automation/MonkeyWatch.h"
#include "app/automation/ProcessMemory.h"
#include "engine/core/Random.h"

namespace engine {
class Platform;
class World;
}

namespace nibblet {

struct MonkeyDef {
  long long frames = 0;
  std::uint64_t seed = 0;
  engine::Platform* platform = nullptr;  ///< for window-to-output scaling; may be null
};

class Monkey {
 public:
  /// Non-owning: the world (and platform) must outlive the monkey.
  Monkey(engine::World& world, MonkeyDef def);

  /// Injects the events of the next frame. False once the frames have run.
  bool BeforeFrame();
  /// Reads what the frame did.
  void AfterFrame();
  /// The game asked to quit (the run ends there).
  void GameQuit() { watch_.GameQuit(); }

  /// 0 when the run met no fault, 1 otherwise.
  [[nodiscard]] int ExitCode() const { return watch_.Figures().problemCount == 0 ? 0 : 1; }
  [[nodiscard]] const MonkeyFigures& Figures() const { return watch_.Figures(); }
  /// The figures of the run as printed at its end, and each fault.
  [[nodiscard]] std::string Report() const;

 private:
  /// Draws actions by weight until one can act (a pause when none can).
  void PlanNext();

  engine::World& world_;
  MonkeyDef def_;
  engine::Random random_;
  MonkeyContext context_;
  MonkeyPlan plan_;
  MonkeyWatch watch_;
  /// What a long run must not pile up: live engine objects, read after warm-up and at the end.
  struct LiveCounts {
    std::size_t components = 0, routines = 0, textures = 0, texts = 0, fonts = 0, faces = 0, scaledBytes = 0;
    std::int64_t listeners = 0;
    int voices = 0;
  };
  [[nodiscard]] LiveCounts ReadCounts() const;
  [[nodiscard]] static std::string Describe(const LiveCounts& c);

  ProcessMemory warmUp_;  ///< memory after the first tenth of the run
  LiveCounts warmUpCounts_;
  std::vector<int> done_;  ///< how often each action of the table acted
};

}  // namespace nibblet
