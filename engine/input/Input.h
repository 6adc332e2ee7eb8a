#pragma once
// Input: the per-frame input state of one world — pointer, mouse buttons,
// touches, keys, gamepads and named axes. In OnInput it drains the platform's
// events, then the injected ones (Inject), through one path: an automation
// driver's events behave exactly like real ones. Window and orientation events
// go to Screen, focus and quit to Application, when those systems exist.
//
// Screen positions are in output pixels with the origin at the bottom left.
// Mouse buttons come from the mouse only (touches are never doubled as clicks);
// the pointer position follows the mouse and the most recent touch and persists
// after a touch ends.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputAxis.h"
#include "engine/input/Touch.h"
#include "engine/platform/PlatformEvent.h"

namespace engine {

class Platform;
class Screen;
class Application;
class World;

class Input : public WorldSystem {
 public:
  /// `platform` may be null (injected events only). Non-owning; must outlive the world.
  explicit Input(Platform* platform);

  void OnInput(World& world) override;

  // --- injection --------------------------------------------------------
  /// Queues an event for the next OnInput, after the platform's own events.
  void Inject(PlatformEvent event);

  // --- pointer ----------------------------------------------------------
  /// Last pointer position (mouse or touch), screen pixels, origin bottom left; z = 0.
  [[nodiscard]] Vector3 MousePosition() const { return {pointer_.x, pointer_.y, 0}; }
  /// Scroll since last frame (lines; y positive away from the user).
  [[nodiscard]] Vector2 MouseScrollDelta() const { return scroll_; }
  /// Mouse button held (0 left, 1 right, 2 middle).
  [[nodiscard]] bool GetMouseButton(int button) const;
  /// Pressed during this frame.
  [[nodiscard]] bool GetMouseButtonDown(int button) const;
  /// Released during this frame.
  [[nodiscard]] bool GetMouseButtonUp(int button) const;
  /// Whether a mouse event was seen since start (desktop) — the event system picks mouse or touch.
  [[nodiscard]] bool MousePresent() const { return mouseSeen_; }
  /// Whether a touch screen is attached now (asked of the platform; false without one),
  /// whether or not it has been touched yet.
  [[nodiscard]] bool TouchScreenPresent() const;

  // --- touches ----------------------------------------------------------
  /// Fingers of this frame, including those that ended this frame (phase Ended).
  [[nodiscard]] const std::vector<Touch>& Touches() const { return touches_; }
  [[nodiscard]] int TouchCount() const { return static_cast<int>(touches_.size()); }
  [[nodiscard]] const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }

  // --- keys -------------------------------------------------------------
  [[nodiscard]] bool GetKey(KeyCode key) const;
  [[nodiscard]] bool GetKeyDown(KeyCode key) const;
  [[nodiscard]] bool GetKeyUp(KeyCode key) const;
  [[nodiscard]] bool AnyKey() const;
  [[nodiscard]] bool AnyKeyDown() const;
  /// Text typed this frame (UTF-8).
  [[nodiscard]] const std::string& InputString() const { return text_; }

  // --- gamepads ---------------------------------------------------------
  /// Button held on any connected pad.
  [[nodiscard]] bool GetGamepadButton(GamepadButton b) const;
  [[nodiscard]] bool GetGamepadButtonDown(GamepadButton b) const;
  [[nodiscard]] bool GetGamepadButtonUp(GamepadButton b) const;
  /// Raw axis of the strongest connected pad (-1..1, triggers 0..1); 0 without pads.
  [[nodiscard]] float GetGamepadAxis(GamepadAxis axis) const;
  [[nodiscard]] int GamepadCount() const { return static_cast<int>(pads_.size()); }

  // --- named axes -------------------------------------------------------
  /// A named axis, -1..1: keys give ±1 at once (no smoothing), gamepads past their dead
  /// zone, a held (injected) value; the strongest wins. Unknown names read 0 (logged once).
  [[nodiscard]] float GetAxis(std::string_view name) const;
  /// Same as GetAxis (keys are already unsmoothed).
  [[nodiscard]] float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
  /// Replaces the axis configuration (default: DefaultAxes()).
  void SetAxes(std::vector<InputAxis> axes) { axes_ = std::move(axes); }
  [[nodiscard]] const std::vector<InputAxis>& Axes() const { return axes_; }
  /// "Horizontal", "Vertical" (arrows / WASD / left stick), "Cursor X", "Cursor Y"
  /// (right stick), "Trigger Left", "Trigger Right".
  [[nodiscard]] static std::vector<InputAxis> DefaultAxes();

 private:
  struct Pad {
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> axes{};
    std::uint32_t buttons = 0;
  };
  void BeginFrame();
  void Handle(World& world, const PlatformEvent& e);
  void HandlePointer(const PlatformEvent& e);
  void HandleTouch(const PlatformEvent& e);
  void HandleKey(const PlatformEvent& e);
  void HandleGamepad(const PlatformEvent& e);
  [[nodiscard]] Vector2 ToScreen(float x, float y) const;
  [[nodiscard]] float PadValue(const InputAxis& axis) const;
  [[nodiscard]] static bool Bit(const std::vector<bool>& set, KeyCode k);

  Platform* platform_;
  Screen* screen_ = nullptr;
  std::vector<PlatformEvent> events_;
  std::vector<PlatformEvent> injected_;
  Vector2 pointer_;
  Vector2 scroll_;
  bool mouseSeen_ = false;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  std::vector<Touch> touches_;
  std::unordered_map<std::int64_t, int> fingerIds_;  ///< platform finger -> our small id
  std::vector<bool> keysHeld_, keysDown_, keysUp_;
  std::string text_;
  std::unordered_map<std::int64_t, Pad> pads_;
  std::uint32_t padDown_ = 0, padUp_ = 0;
  std::vector<InputAxis> axes_;
  std::unordered_map<std::string, float> held_;  ///< injected axis holds
  mutable std::unordered_set<std::string> unknownAxesLogged_;
  World* world_ = nullptr;
};

}  // namespace engine
