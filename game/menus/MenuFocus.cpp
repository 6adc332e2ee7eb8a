/*
 * Turns key and gamepad input into focus moves and presses on whichever menu panel is in front.
 * Update reads the input once, lists the front panel's controls with their screen rectangles, and
 * hands that list to the steps after it, so moving, pressing and drawing the ring agree within a
 * frame. The list is rebuilt each time; what lasts is the focus, its panel, the focus remembered
 * for panels left earlier, and the repeat timer. FollowPanel has to run before Move and Submit,
 * which act only on a focus found in the list.
 */
#include "game/menus/MenuFocus.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "game/menus/FocusRing.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGateDesktop.h"
#include "game/menus/RateDialog.h"
#include "game/menus/Switcher.h"
#include "game/menus/UIController.h"

namespace game {

using Direction = SpatialNavigation::Direction;

namespace {

// A stick or key counts as held past this deflection.
constexpr float kDeflection = 0.5f;
// Wheel lines one step scrolls a panel's text.
constexpr float kScrollLines = 3.0f;

// Empty for an object without a RectTransform or without any area, which keeps such controls out
// of the stops.
std::optional<engine::Rect> ScreenRect(const engine::GameObject& go) {
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&go.GetTransform());
  if (!rect) return std::nullopt;
  const engine::Rect r = rect->GetScreenRect();
  if (r.width <= 0 || r.height <= 0) return std::nullopt;
  return r;
}

/// A switcher's arrow buttons, left one first.
std::vector<engine::Button*> ArrowsOf(const Switcher& switcher) {
  std::vector<engine::Button*> buttons = switcher.GetComponentsInChildren<engine::Button>();
  auto x = [](const engine::Button* b) {
    const auto r = ScreenRect(b->GetGameObject());
    return r ? r->Center().x : 0.0f;
  };
  // A button without a rectangle sorts as if centred at x = 0. The sort is stable, so buttons with
  // equal centres keep the order they were found in.
  std::stable_sort(buttons.begin(), buttons.end(), [&](auto* a, auto* b) { return x(a) < x(b); });
  return buttons;
}

}  // namespace

void MenuFocus::Update() {
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return;
  const Commands commands = Read(*input);
  engine::GameObject* panel = FrontPanel();
  std::vector<Stop> stops = panel ? Stops(*panel) : std::vector<Stop>{};
  FollowPanel(panel, stops);
  // Cleared before the move is handled: a frame with both a mouse move and an arrow key ends with
  // the ring showing and the focus unmoved.
  if (commands.pointer) navigating_ = false;
  if (commands.move) {
    // The first press only shows where the focus is.
    if (navigating_) Move(*commands.move, stops);
    navigating_ = true;
  }
  // Unlike a move, a press acts at once even if the ring was hidden. Coming after Move, it presses
  // the control just moved to.
  if (commands.submit) {
    navigating_ = true;
    Submit(stops);
  }
  ShowGateDigits();
  ShowRing(stops);
}

// The order of the tests is the order of precedence. The dialog is looked up in the world, so it
// can be navigated even with `menu` unset.
engine::GameObject* MenuFocus::FrontPanel() const {
  engine::World& world = GetWorld();
  if (RateDialog* dialog = RateDialog::Existing(world); dialog && dialog->IsShown()) return dialog->Root();
  if (!menu) return nullptr;
  if (ParentalGate* gate = menu->parentalgate.Get(); gate && gate->IsShown()) return gate->ShownScreen();
  engine::CanvasGroup* screen = menu->DestinationScreen();
  return screen ? &screen->GetGameObject() : nullptr;
}

std::vector<MenuFocus::Stop> MenuFocus::Stops(engine::GameObject& panel) const {
  std::vector<Stop> out;
  if (panel.IsActiveInHierarchy()) Collect(panel, out);
  return out;
}

// Walks depth first, parents before children, so the first stop, which StartOf falls back on, is
// the first usable control in the hierarchy.
void MenuFocus::Collect(engine::GameObject& go, std::vector<Stop>& out) const {
  if (auto* switcher = go.GetComponent<Switcher>()) {
    // One stop for the whole chooser; its arrows are reached through it.
    if (auto rect = ScreenRect(go)) out.push_back({&go, switcher, *rect});
    // Stops the walk even when the switcher had no rectangle, so its arrows never become stops of
    // their own.
    return;
  }
  if (auto* selectable = go.GetComponent<engine::Selectable>(); selectable && selectable->interactable &&
                                                                 selectable->IsEnabled()) {
    if (auto rect = ScreenRect(go)) out.push_back({&go, nullptr, *rect});
  }
  for (const auto& child : go.Children())
    if (child->IsActiveInHierarchy()) Collect(*child, out);
}

// Call once per frame: HeldDirection adds the frame's time to its timer, and the mouse position
// compared here replaces the last one.
MenuFocus::Commands MenuFocus::Read(engine::Input& input) {
  Commands c;
  c.move = HeldDirection(input);
  c.submit = input.GetKeyDown(engine::KeyCode::Return) || input.GetKeyDown(engine::KeyCode::KeypadEnter) ||
             input.GetGamepadButtonDown(engine::GamepadButton::A);
  const engine::Vector2 mouse = input.MousePosition().XY();
  // The mouse's first appearance counts as a move.
  const bool mouseMoved = input.MousePresent() && (!lastMouse_ || mouse.x != lastMouse_->x || mouse.y != lastMouse_->y);
  if (input.MousePresent()) lastMouse_ = mouse;
  c.pointer = mouseMoved || input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1) || input.TouchCount() > 0;
  return c;
}

std::optional<Direction> MenuFocus::HeldDirection(engine::Input& input) {
  // The d-pad steps once per press.
  using B = engine::GamepadButton;
  if (input.GetGamepadButtonDown(B::DPadLeft)) return Direction::Left;
  if (input.GetGamepadButtonDown(B::DPadRight)) return Direction::Right;
  if (input.GetGamepadButtonDown(B::DPadUp)) return Direction::Up;
  if (input.GetGamepadButtonDown(B::DPadDown)) return Direction::Down;
  // Arrows, WASD and the left stick: one step, then repeats while held.
  const float x = input.GetAxis("Horizontal");
  const float y = input.GetAxis("Vertical");
  // The stronger axis wins and a tie goes to the horizontal: x = 0.7, y = 0.7 gives Right, x =
  // 0.3, y = -0.6 gives Down. Exactly 0.5 is not enough.
  std::optional<Direction> now;
  if (std::fabs(x) >= std::fabs(y) && std::fabs(x) > kDeflection) now = x > 0 ? Direction::Right : Direction::Left;
  else if (std::fabs(y) > kDeflection) now = y > 0 ? Direction::Up : Direction::Down;
  // A change of direction steps at once and restarts the timer; a release also lands here and
  // returns nothing, as `now` is empty.
  if (now != held_) {
    held_ = now;
    heldFor_ = 0;
    nextRepeat_ = kRepeatDelay;
    return now;
  }
  if (!now) return std::nullopt;
  heldFor_ += GetWorld().GetTime().deltaTime;
  if (heldFor_ < nextRepeat_) return std::nullopt;
  // Moved on from the last due time, not from heldFor_, so frame length does not slow the rate:
  // steps fall due at 0, 0.45, 0.65 and 0.85 seconds.
  nextRepeat_ += kRepeatInterval;
  return now;
}

// The result points into `stops`, so it lasts only as long as that vector; Move also derives an
// index from it.
const MenuFocus::Stop* MenuFocus::Find(const std::vector<Stop>& stops, const engine::GameObject* control) const {
  auto it = std::find_if(stops.begin(), stops.end(), [&](const Stop& s) { return s.control == control; });
  return it == stops.end() ? nullptr : &*it;
}

void MenuFocus::FollowPanel(engine::GameObject* panel, const std::vector<Stop>& stops) {
  if (panel != panel_.Get()) {
    // The focus is stored under the panel being left, so this must come before panel_ and focus_
    // are overwritten. Each panel keeps one entry, updated in place.
    if (panel_) {
      auto it = std::find_if(remembered_.begin(), remembered_.end(), [&](auto& e) { return e.first == panel_; });
      if (it == remembered_.end()) remembered_.emplace_back(panel_, focus_);
      else it->second = focus_;
    }
    panel_ = panel;
    focus_ = nullptr;
    for (auto& [p, f] : remembered_)
      if (p.Get() == panel) focus_ = f;
  }
  // While the panel has no controls yet (it is still fading in) the focus waits for it;
  // a control that has gone away since (hidden) gives way to the start.
  if (!stops.empty() && !Find(stops, focus_.Get())) focus_ = StartOf(stops);
}

// The order of startControls decides, not the order on the panel; entries belonging to other
// panels are skipped because they are not among the stops.
engine::GameObject* MenuFocus::StartOf(const std::vector<Stop>& stops) const {
  for (const auto& start : startControls)
    if (Find(stops, start.Get())) return start.Get();
  return stops.empty() ? nullptr : stops.front().control;
}

bool MenuFocus::Focus(engine::GameObject* control) {
  engine::GameObject* panel = FrontPanel();
  if (!panel || !Find(Stops(*panel), control)) return false;
  focus_ = control;
  return true;
}

void MenuFocus::Move(Direction direction, const std::vector<Stop>& stops) {
  const Stop* current = Find(stops, focus_.Get());
  if (!current) return;
  if (current->switcher && (direction == Direction::Left || direction == Direction::Right)) {
    const std::vector<engine::Button*> arrows = ArrowsOf(*current->switcher);
    if (arrows.empty()) return;
    (direction == Direction::Left ? arrows.front() : arrows.back())->Press();
    return;
  }
  // Kept in the same order as `stops`, so the index that comes back from Next names the stop to
  // focus.
  std::vector<engine::Rect> rects;
  rects.reserve(stops.size());
  for (const Stop& s : stops) rects.push_back(s.rect);
  const auto from = static_cast<std::size_t>(current - stops.data());
  if (auto next = SpatialNavigation::Next(rects, from, direction))
    focus_ = stops[*next].control;
  else if (direction == Direction::Up || direction == Direction::Down)
    Scroll(direction);
}

void MenuFocus::Scroll(Direction direction) const {
  // Nothing above or below: the keys read on through the panel's scrolling text, as the wheel does.
  engine::ScrollRect* scroll = panel_ ? panel_->GetComponentInChildren<engine::ScrollRect>() : nullptr;
  if (!scroll || !scroll->vertical) return;
  engine::PointerEventData wheel;
  wheel.scrollDelta = {0, direction == Direction::Up ? kScrollLines : -kScrollLines};
  scroll->OnScroll(wheel);
}

void MenuFocus::Submit(const std::vector<Stop>& stops) {
  const Stop* current = Find(stops, focus_.Get());
  // Collect does not ask the canvas groups, so a control can hold the focus while its group
  // refuses input; the press is dropped here.
  if (!current || !engine::CanvasGroup::IsInteractable(*current->control)) return;
  if (current->switcher) {
    // Return steps a chooser on, as its right arrow does.
    const std::vector<engine::Button*> arrows = ArrowsOf(*current->switcher);
    if (!arrows.empty()) arrows.back()->Press();
    return;
  }
  engine::BaseEventData data;
  engine::ExecuteEvents::Execute<engine::ISubmitHandler>(current->control,
                                                         [&](engine::ISubmitHandler& h) { h.OnSubmit(data); });
}

void MenuFocus::ShowGateDigits() const {
  if (!menu || !menu->parentalgate) return;
  if (ParentalGateDesktop* desktop = menu->parentalgate->crosspromoScreenDesktop.Get())
    desktop->ShowDigitButtons(navigating_);
}

// Takes the rectangle measured this frame, so the ring follows a control that moves or resizes.
void MenuFocus::ShowRing(const std::vector<Stop>& stops) {
  if (!ring) return;
  const Stop* current = Find(stops, focus_.Get());
  if (navigating_ && current) ring->Show(current->rect);
  else ring->Hide();
}

// Gives JSON null both when the world has no MenuFocus and when nothing is focused.
nlohmann::json MenuFocus::SnapshotJson(engine::World& world) {
  const MenuFocus* focus = world.FindObjectOfType<MenuFocus>();
  const engine::GameObject* control = focus ? focus->Focused() : nullptr;
  return control ? nlohmann::json(control->GetName()) : nlohmann::json(nullptr);
}

}  // namespace game
