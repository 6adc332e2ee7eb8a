#pragma once
// AnimationTrigger: a drawn object that reacts to a tap. A tap sends "Click"
// to its animation state machines (its own and any listed), starts its sound,
// and until the next clip has played further taps are ignored while the
// cursor shows the waiting image. An object without state machines passes its
// presses on to the scene background, so tapping it walks the character
// there. The trigger may name an encyclopedia card (`tab`), opened through the
// lens or the gamepad with TabulkaOpen, never by a tap.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/input/CursorHover.h"
#include "game/input/IGamepadPressable.h"

namespace engine {
class World;
}

namespace game {

class AnimationTrigger : public CursorHover, public engine::IPointerDownHandler, public IGamepadPressable {
 public:
  enum class AnimationType : std::int32_t {
    None = 0,               ///< taps play nothing (still consumed when there are state machines)
    Sequence = 1,           ///< each accepted tap sends "Click" to every state machine
    SequenceWithReset = 2,  ///< as Sequence; the first frame also sends "Reset1" then "Reset2"
  };

  bool hoverLens = true;  ///< hovering also shows the cursor's lens marker
  AnimationType animationType = AnimationType::Sequence;
  /// The state machines that receive "Click"; the first one times the playing phase. Entries may
  /// be none (reported once at the first frame, skipped afterwards).
  std::vector<engine::Ref<engine::Animator>> animators;
  engine::Ref<engine::AudioSource> audioSourceToPlay;  ///< started with a clip, stopped when it ends; may be none
  std::string tab;  ///< link of the object's card ("Tabs/" + tab); empty: no card

  /// First-frame checks: missing entries, the press receiver, the own state machine, resets.
  void Start() override;
  /// Switched off (disabled, deactivated, culled) while playing: the phase ends here, its sound
  /// stops, and the trigger is idle, so it plays again on the next tap once back.
  void OnDisable() override;
  /// A pointer press on the object: forwards, plays or swallows it (see AnimationType).
  void OnPointerDown(engine::PointerEventData& eventData) override;
  /// The gamepad's press: as a pointer press, but never forwarded.
  void Pressed();
  /// Starts the next clip unless one is playing (a request while playing is dropped).
  void NextClip();
  /// Opens the object's card through the scene's card host; nothing when `tab` is empty.
  void TabulkaOpen();
  /// The gamepad marker's trigger: the card under the lens, else the animation.
  void GamepadPressed(bool asLens) override {
    if (asLens) TabulkaOpen();
    else Pressed();
  }
  /// True while a clip's playing phase runs.
  [[nodiscard]] bool IsPlaying() const;

  /// Every active trigger of the loaded scenes: {"name", "tab" (null when empty), "screen"
  /// ([x, y] window pixels through the main camera, origin top left as scripts press; null without a camera),
  /// "playing"}.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 protected:
  void ActivateHover(bool value) override;

 private:
  engine::Routine PlayingClip();
  /// The first present entry of `animators` (it times the playing phase); nullptr when none.
  [[nodiscard]] engine::Animator* TimingAnimator() const;

  engine::RoutineHandle playing_;                         ///< set exactly while playing
  engine::Ref<engine::Component> objectToForwardTouch;  ///< the scene's background press receiver
};

}  // namespace game
