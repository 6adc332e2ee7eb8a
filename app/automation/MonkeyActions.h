#pragma once
// MonkeyActions: the table of what the monkey may do, each with a weight. An
// action looks at the screen as it is now (buttons, colliders, named objects),
// writes its events into a plan and says whether it could act; the monkey
// draws another when it could not. To teach the monkey a new part of the game,
// add a row (or a name to kAimedNames in the .cpp).
//
// Every action ends what it starts: a press is released, fingers are lifted,
// a held axis goes back to 0, a lost focus or a minimised window comes back.
// Escape is not pressed where it would quit the game (the menu's main panel),
// so a run lasts its frames; a quit the monkey did not foresee is reported.
#include <span>

#include "app/automation/InputInjector.h"
#include "app/automation/MonkeyPlan.h"
#include "app/automation/ScreenLocator.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {
class World;
}

namespace nibblet {

/// What an action may use. Points are screen pixels, origin bottom left.
class MonkeyContext {
 public:
  MonkeyContext(engine::World& world, engine::Platform* platform, engine::Random& random);

  engine::World& world;
  InputInjector injector;
  ScreenLocator locator;
  engine::Random& random;

  /// An integer in lo..hi, both included.
  int Int(int lo, int hi) { return random.Range(lo, hi + 1); }
  /// True with probability `p`.
  bool Chance(float p) { return random.Value() < p; }
  [[nodiscard]] engine::Vector2 ScreenSize() const;
  engine::Vector2 RandomPoint();
  /// Event builders: screen points turned into event coordinates now.
  [[nodiscard]] engine::PlatformEvent Pointer(engine::PlatformEventType type, engine::Vector2 screen, int button = 0) const;
  [[nodiscard]] engine::PlatformEvent Touch(engine::PlatformEventType type, long long finger, engine::Vector2 screen) const;
  /// A finger id never used before in this run.
  long long NewFinger() { return nextFinger_++; }
  /// The gamepad's instance id; the first call also plans its arrival.
  long long Gamepad(MonkeyPlan& plan);
  /// The output size of the window when the run started (what resizes come back to).
  int homeWidth = 0, homeHeight = 0;

 private:
  long long nextFinger_ = 1;
  bool padAdded_ = false;
};

struct MonkeyAction {
  const char* name;
  int weight;
  /// Plans the action; false when it cannot act now (nothing to aim at).
  bool (*plan)(MonkeyContext& ctx, MonkeyPlan& plan);
};

[[nodiscard]] std::span<const MonkeyAction> MonkeyActions();

/// True when Escape pressed now would quit the game (the menu shows, or fades to, its
/// main panel with nothing in front of it).
[[nodiscard]] bool EscapeWouldQuit(engine::World& world);

}  // namespace nibblet
