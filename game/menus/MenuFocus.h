#pragma once
// MenuFocus: plays the menu without a pointer. A focus moves between the
// controls of the panel in front — the rate dialog, else a gate screen, else
// the panel the menu shows or is fading to — by the arrow keys (and WASD),
// the gamepad's d-pad and left stick, to the nearest control in that
// direction; Return, keypad Enter or gamepad A presses the focused control
// as a click would. Any control the panel holds takes part: every
// interactable Selectable (buttons, on/off toggles) and every Switcher, which
// counts as one control whose value left and right change (its own arrow
// buttons are pressed, so they sound as when clicked). Up or down with no
// control that way scrolls the panel's text (the licences), as the wheel does.
//
// The focus starts on the panel's start control (the first of `startControls`
// inside it, else its first control) and comes back to where it was when a
// panel is shown again. The ring that shows it appears with the first key or
// gamepad input and goes with any pointer use, so a mouse or touch player
// never sees it; that first press only shows where the focus is.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/menus/SpatialNavigation.h"

namespace engine {
class GameObject;
class Input;
class World;
}  // namespace engine

namespace game {

class FocusRing;
class Switcher;
class UIController;

class MenuFocus : public engine::Component {
 public:
  /// Seconds a held direction waits before it repeats, and between repeats.
  static constexpr double kRepeatDelay = 0.45;
  static constexpr double kRepeatInterval = 0.2;

  engine::Ref<UIController> menu;
  engine::Ref<FocusRing> ring;
  /// Where the focus starts in each panel: the first of these inside it.
  std::vector<engine::Ref<engine::GameObject>> startControls;

  void Update() override;

  /// The focused control, or nullptr when the panel in front has none.
  [[nodiscard]] engine::GameObject* Focused() const { return focus_.Get(); }
  /// True while the ring shows (a key or gamepad was used since the last pointer use).
  [[nodiscard]] bool Navigating() const { return navigating_; }
  /// Moves the focus to `control` (one of the front panel's controls; others are refused).
  bool Focus(engine::GameObject* control);

  /// The name of the focused control of the world's menu focus, or null.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  struct Stop {
    engine::GameObject* control = nullptr;
    Switcher* switcher = nullptr;
    engine::Rect rect;
  };
  struct Commands {
    std::optional<SpatialNavigation::Direction> move;
    bool submit = false;
    bool pointer = false;
  };

  [[nodiscard]] engine::GameObject* FrontPanel() const;
  [[nodiscard]] std::vector<Stop> Stops(engine::GameObject& panel) const;
  void Collect(engine::GameObject& go, std::vector<Stop>& out) const;
  [[nodiscard]] Commands Read(engine::Input& input);
  [[nodiscard]] std::optional<SpatialNavigation::Direction> HeldDirection(engine::Input& input);
  void FollowPanel(engine::GameObject* panel, const std::vector<Stop>& stops);
  [[nodiscard]] engine::GameObject* StartOf(const std::vector<Stop>& stops) const;
  void Move(SpatialNavigation::Direction direction, const std::vector<Stop>& stops);
  void Scroll(SpatialNavigation::Direction direction) const;
  void Submit(const std::vector<Stop>& stops);
  void ShowRing(const std::vector<Stop>& stops);
  void ShowGateDigits() const;
  [[nodiscard]] const Stop* Find(const std::vector<Stop>& stops, const engine::GameObject* control) const;

  engine::Ref<engine::GameObject> panel_;
  engine::Ref<engine::GameObject> focus_;
  /// The focus each panel had when it was left.
  std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Ref<engine::GameObject>>> remembered_;
  bool navigating_ = false;
  std::optional<SpatialNavigation::Direction> held_;
  double heldFor_ = 0;
  double nextRepeat_ = 0;
  std::optional<engine::Vector2> lastMouse_;
};

}  // namespace game
