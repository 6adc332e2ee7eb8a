/*
 * Turns platform and injected events into the input state that queries read during one frame.
 * OnInput clears the one-frame state, gathers both event queues and passes each event to a handler
 * by type. The handlers keep two kinds of state: what is held, which lasts until a release, and
 * the press and release edges, scroll and typed text, which last until the next OnInput. Named
 * axes are not stored; GetAxis works them out on demand from keys, pads and injected holds.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {
constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
// Button 3 gives 1 << 3 = 8. The shift is only defined for 0 to 31, so HandleGamepad checks the
// number before it calls this.
std::uint32_t PadBit(int button) { return 1u << static_cast<unsigned>(button); }
bool ValidPadButton(int b) { return b >= 0 && b < static_cast<int>(GamepadButton::Count); }
}  // namespace

// Each key table has one flag per key code, all false at first, so a KeyCode value serves directly
// as the index.
Input::Input(Platform* platform)
    : platform_(platform), keysHeld_(kKeys), keysDown_(kKeys), keysUp_(kKeys), axes_(DefaultAxes()) {}

std::vector<InputAxis> Input::DefaultAxes() {
  auto keys = [](std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos, GamepadAxis axis,
                 bool invert) {
    InputAxis a;
    a.name = std::move(name);
    a.negativeKey = neg;
    a.positiveKey = pos;
    a.altNegativeKey = altNeg;
    a.altPositiveKey = altPos;
    a.useGamepad = true;
    a.gamepadAxis = axis;
    a.invert = invert;
    return a;
  };
  const KeyCode none = KeyCode::None;
  return {
      keys("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D, GamepadAxis::LeftX, false),
      // Stick y is reported downwards; the game's y axis points up.
      keys("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, GamepadAxis::LeftY, true),
      keys("Cursor X", none, none, none, none, GamepadAxis::RightX, false),
      keys("Cursor Y", none, none, none, none, GamepadAxis::RightY, true),
      keys("Trigger Left", none, none, none, none, GamepadAxis::TriggerLeft, false),
      keys("Trigger Right", none, none, none, none, GamepadAxis::TriggerRight, false),
  };
}

void Input::Inject(PlatformEvent event) { injected_.push_back(std::move(event)); }

// Must run before the frame's events are handled, or it would wipe their edges. Held keys, buttons
// and the pointer position stay as they are.
void Input::BeginFrame() {
  mouseDown_ = {};
  mouseUp_ = {};
  scroll_ = {};
  std::fill(keysDown_.begin(), keysDown_.end(), false);
  std::fill(keysUp_.begin(), keysUp_.end(), false);
  text_.clear();
  padDown_ = padUp_ = 0;
  // Fingers that ended last frame leave; the others start the frame stationary.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::OnInput(World& world) {
  world_ = &world;
  // Looked up again on each call because the world may have no Screen; the code below copes with
  // null.
  screen_ = world.GetSystem<Screen>();
  BeginFrame();
  events_.clear();
  if (platform_) platform_->PollEvents(events_);
  // Injected events run through the same handler, after the system's.
  for (auto& e : injected_) events_.push_back(std::move(e));
  // Emptied before handling starts, so an event injected by a listener during Handle waits for the
  // next OnInput and does not disturb the loop over events_.
  injected_.clear();
  for (const auto& e : events_) Handle(world, e);
}

void Input::Handle(World& world, const PlatformEvent& e) {
  using T = PlatformEventType;
  switch (e.type) {
    case T::WindowResized:
    case T::OrientationChanged:
      if (screen_) screen_->HandleEvent(e);
      break;
    case T::Quit:
    case T::FocusGained:
    case T::FocusLost:
      if (auto* app = world.GetSystem<Application>()) app->HandleEvent(e);
      break;
    case T::PointerMove: case T::PointerDown: case T::PointerUp: case T::Wheel: HandlePointer(e); break;
    case T::TouchDown: case T::TouchMove: case T::TouchUp: case T::TouchCancel: HandleTouch(e); break;
    case T::KeyDown: case T::KeyUp: HandleKey(e); break;
    case T::Text: text_ += e.text; break;
    // A hold outlives the frame and stays until another AxisHold for the same name replaces it.
    // Sending 0 ends its effect, since GetAxis takes a hold only when it is stronger than the
    // other sources.
    case T::AxisHold: held_[e.text] = std::clamp(e.value, -1.0f, 1.0f); break;
    case T::RenderReset: break;
    default: HandleGamepad(e); break;
  }
}

// Event y runs downwards, so on a screen 720 high y = 100 becomes 620. The height is the one known
// when the event is handled: a resize earlier in the same batch already counts. Without a Screen
// the height is 0 and y is just negated.
Vector2 Input::ToScreen(float x, float y) const {
  float h = screen_ ? static_cast<float>(screen_->Height()) : 0.0f;
  return {x, h - y};
}

void Input::HandlePointer(const PlatformEvent& e) {
  // Wheel steps within a frame add up; they leave the pointer and mouseSeen_ untouched.
  if (e.type == PlatformEventType::Wheel) {
    scroll_ += Vector2{e.x, e.y};
    return;
  }
  mouseSeen_ = true;
  pointer_ = ToScreen(e.x, e.y);
  // The position is already stored here, so a press of an untracked button still moves the
  // pointer.
  if (e.type == PlatformEventType::PointerMove || e.button < 0 || e.button > 2) return;
  auto b = static_cast<std::size_t>(e.button);
  if (e.type == PlatformEventType::PointerDown) {
    // An edge is set only when the held state changes. A press and release in one batch leave both
    // edges set and the button not held, so a quick click is still seen.
    if (!mouseHeld_[b]) mouseDown_[b] = true;
    mouseHeld_[b] = true;
  } else if (mouseHeld_[b]) {
    mouseUp_[b] = true;
    mouseHeld_[b] = false;
  }
}

void Input::HandleTouch(const PlatformEvent& e) {
  Vector2 p = ToScreen(e.x, e.y);
  pointer_ = p;  // the pointer follows the latest finger and stays after it lifts
  auto found = fingerIds_.find(e.id);
  if (e.type == PlatformEventType::TouchDown) {
    if (found != fingerIds_.end()) return;  // a repeated down of a finger already down
    int id = 0;
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(), [id](auto& kv) { return kv.second == id; })) ++id;
    fingerIds_[e.id] = id;
    touches_.push_back(Touch{id, p, {}, p, TouchPhase::Began});
    return;
  }
  if (found == fingerIds_.end()) return;  // movement of a finger we never saw go down
  auto t = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& x) { return x.fingerId == found->second; });
  if (t == touches_.end()) return;
  // Several moves in one frame add up: x going 10, 14, 20 gives 4 + 6 = 10. Up and cancel events
  // pass through here too, so the last stretch of movement counts.
  t->deltaPosition += p - t->position;
  t->position = p;
  if (e.type == PlatformEventType::TouchMove) {
    // Began is kept for the whole frame even if the finger also moved, so readers do not miss the
    // start of the touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    return;
  }
  // The entry stays in touches_ so this frame's readers see the end; the next BeginFrame removes
  // it.
  t->phase = e.type == PlatformEventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
  fingerIds_.erase(found);
}

void Input::HandleKey(const PlatformEvent& e) {
  auto k = static_cast<std::size_t>(e.key);
  // Index 0 and codes past the table are dropped, which keeps the indexing below in range.
  if (k == 0 || k >= kKeys) return;
  if (e.type == PlatformEventType::KeyDown) {
    // Repeated KeyDown events for a held key give no new edge.
    if (!keysHeld_[k]) keysDown_[k] = true;
    keysHeld_[k] = true;
  } else if (keysHeld_[k]) {
    keysUp_[k] = true;
    keysHeld_[k] = false;
  }
}

void Input::HandleGamepad(const PlatformEvent& e) {
  using T = PlatformEventType;
  if (e.type == T::GamepadAdded) {
    // Creates the entry with zeroed axes and no buttons, so the pad counts in GamepadCount before
    // its first input.
    pads_[e.id];
    return;
  }
  if (e.type == T::GamepadRemoved) {
    // Buttons held on a pad that goes away count as released.
    if (auto it = pads_.find(e.id); it != pads_.end()) {
      padUp_ |= it->second.buttons;
      pads_.erase(it);
    }
    return;
  }
  // Also creates the entry when a pad sends input without having been announced.
  Pad& pad = pads_[e.id];
  if (e.type == T::GamepadAxisMotion) {
    pad.axes[static_cast<std::size_t>(e.axis)] = e.value;
  } else if (ValidPadButton(e.button)) {
    std::uint32_t bit = PadBit(e.button);
    if (e.type == T::GamepadButtonDown) {
      if (!(pad.buttons & bit)) padDown_ |= bit;
      pad.buttons |= bit;
    } else if (pad.buttons & bit) {
      padUp_ |= bit;
      pad.buttons &= ~bit;
    }
  }
}

bool Input::TouchScreenPresent() const { return platform_ && platform_->HasTouchScreen(); }

bool Input::GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[static_cast<std::size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[static_cast<std::size_t>(b)]; }

bool Input::Bit(const std::vector<bool>& set, KeyCode k) {
  auto i = static_cast<std::size_t>(k);
  // Index 0 and out-of-range codes read false.
  return i > 0 && i < set.size() && set[i];
}
bool Input::GetKey(KeyCode k) const { return Bit(keysHeld_, k); }
bool Input::GetKeyDown(KeyCode k) const { return Bit(keysDown_, k); }
bool Input::GetKeyUp(KeyCode k) const { return Bit(keysUp_, k); }
// Mouse buttons count as keys here; touches and pad buttons do not.
bool Input::AnyKey() const {
  return std::find(keysHeld_.begin(), keysHeld_.end(), true) != keysHeld_.end() ||
         std::any_of(mouseHeld_.begin(), mouseHeld_.end(), [](bool b) { return b; });
}
bool Input::AnyKeyDown() const {
  return std::find(keysDown_.begin(), keysDown_.end(), true) != keysDown_.end() ||
         std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

bool Input::GetGamepadButton(GamepadButton b) const {
  return std::any_of(pads_.begin(), pads_.end(), [b](auto& kv) { return kv.second.buttons & PadBit(static_cast<int>(b)); });
}
// Edges of all pads share one mask, so this does not tell which pad was pressed.
bool Input::GetGamepadButtonDown(GamepadButton b) const { return padDown_ & PadBit(static_cast<int>(b)); }
bool Input::GetGamepadButtonUp(GamepadButton b) const { return padUp_ & PadBit(static_cast<int>(b)); }

float Input::GetGamepadAxis(GamepadAxis axis) const {
  float best = 0;
  for (auto& [id, pad] : pads_) {
    float v = pad.axes[static_cast<std::size_t>(axis)];
    // Compares magnitudes but keeps the sign: 0.3 and -0.8 give -0.8.
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

// With a dead zone of 0.19, a value of 0.1 reads 0 and -0.595 gives (0.595 - 0.19) / 0.81 = 0.5,
// then -0.5 once the sign is restored. Inverted, that is 0.5.
float Input::PadValue(const InputAxis& axis) const {
  if (!axis.useGamepad) return 0;
  float v = GetGamepadAxis(axis.gamepadAxis);
  float mag = std::fabs(v);
  if (mag < axis.deadZone) return 0;
  // Rescale past the dead zone so a full deflection still reads 1.
  float scaled = axis.deadZone < 1 ? (mag - axis.deadZone) / (1 - axis.deadZone) : 0;
  float out = std::min(1.0f, scaled) * (v < 0 ? -1.0f : 1.0f);
  return axis.invert ? -out : out;
}

float Input::GetAxis(std::string_view name) const {
  auto it = std::find_if(axes_.begin(), axes_.end(), [name](const InputAxis& a) { return a.name == name; });
  if (it == axes_.end()) {
    std::string n(name);
    // insert reports true only for a new name, so polling every frame warns once. Before the first
    // OnInput world_ is null and the name is not recorded, which leaves the warning for a later
    // call.
    if (world_ && unknownAxesLogged_.insert(n).second) world_->GetLog().Warning("Input axis not set up: " + n);
    return 0;
  }
  float keys = 0;
  // A main key and its alternative together still give 1, and opposite directions cancel to 0.
  if (GetKey(it->positiveKey) || GetKey(it->altPositiveKey)) keys += 1;
  if (GetKey(it->negativeKey) || GetKey(it->altNegativeKey)) keys -= 1;
  float best = keys;
  float pad = PadValue(*it);
  // The comparison is strict, so on equal strength keys win over the pad, and either wins over a
  // hold. With both directions pressed, keys are 0 and a pad at -0.5 decides.
  if (std::fabs(pad) > std::fabs(best)) best = pad;
  if (auto h = held_.find(it->name); h != held_.end() && std::fabs(h->second) > std::fabs(best)) best = h->second;
  return best;
}

}  // namespace engine
