#pragma once
// TabHolder: shows the encyclopedia cards. One per playable scene, reachable
// through Instance(world); other components read `opened` to know whether a card is
// on screen (the character ignores presses meanwhile, the lens cannot be picked up).
//
// Opening shows the backdrop and the rotation hint, fades the animation sounds
// out, stops the lens reacting to hover, loads "Tabs/<name>" and shows the card
// as the holder's child with its opening sound; the holder is then the event
// system's selected object, so cancel and submit (Escape, Return, gamepad)
// close the card. Closing undoes all of it and plays the closing sound;
// `opened` stays true to the end of that frame. A card that cannot be loaded
// is undone the same way (without the closing sound), so the game stays playable.
//
// Every frame the holder also turns and enlarges itself (and so the card) when
// a phone is held upright while the screen stays in landscape, and shrinks the
// card and its close button where the window has no room for them (a tall
// window, or the turned and enlarged card): they always lie wholly inside it.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "engine/platform/DeviceOrientation.h"
#include "engine/ui/EventHandlers.h"
#include "game/encyclopedia/IndexManager.h"
#include "game/encyclopedia/Tab.h"
#include "game/encyclopedia/TabHolderBackground.h"
#include "game/input/CursorPointer.h"
#include "game/interaction/ICardHost.h"

namespace engine {
class World;
}

namespace game {

class TabHolder : public engine::Component,
                  public ICardHost,
                  public engine::ICancelHandler,
                  public engine::ISubmitHandler {
 public:
  static constexpr const char* kTabsFolder = "Tabs/";
  static constexpr const char* kVolumeParameter = "AnimationsVolume";
  static constexpr float kVolumeFadeTime = 0.5f;   ///< seconds of each animation-sound fade
  static constexpr float kPortraitScale = 1.3f;    ///< the holder's scale while a phone is held upright
  static constexpr float kTurnRate = 10;           ///< share of the way per second toward the target pose
  static constexpr float kLockSeconds = 90;        ///< an unchanged device orientation locks after this

  /// The registered holder of `world`; nullptr once its object is destroyed. Nothing clears it
  /// on destruction: the next scene's holder simply takes it. Valid until the end of the call.
  [[nodiscard]] static TabHolder* Instance(engine::World& world);

  /// True from the first step of opening a card until the end of the frame in which the card
  /// was closed. Written only by the holder itself; everyone else reads it.
  bool opened = false;
  engine::Ref<Tab> openedTab;  ///< run time: the card being shown

  // --- scene-configured ---------------------------------------------------
  /// Element 0: the opening sound, element 1: the closing sound (played by the holder's own
  /// audio source; a missing element or source is silent).
  std::vector<engine::Ref<engine::AudioClip>> audioClip;
  /// Parts every card is built from (its frame), loaded with the scene: the pictures they
  /// decode would otherwise all land in the frame the first card opens.
  std::vector<engine::Ref<engine::Template>> preloadTemplates;
  engine::Ref<TabHolderBackground> background;     ///< the backdrop; may be none
  engine::Ref<engine::GameObject> rotationHelp;    ///< hint shown while a card is open; may be none
  engine::Ref<Index::IndexManager> indexManager;   ///< its IndexOpened(true) closes the card; may be none
  engine::Ref<engine::GameObject> closeButton;     ///< shown with the card (the pointer's way to close); may be none
  /// Half the width and height of what must stay on screen around the holder's origin at
  /// scale 1: the card box (14 x 9), its shadow and the close button, with a small margin.
  engine::Vector2 cardExtents{7.5f, 5.0f};

  // --- run time -----------------------------------------------------------
  CursorPointer::State oldDefaultCursor = CursorPointer::State::Default;  ///< the default cursor before opening
  engine::Vector3 targetScale = engine::Vector3::One();
  engine::Quaternion targetRotation = engine::Quaternion::Identity();
  engine::DeviceOrientation lastDeviceOrientation = engine::DeviceOrientation::Unknown;
  engine::DeviceOrientation lastLockOrientation = engine::DeviceOrientation::Unknown;
  float screenLockCounter = 0;  ///< seconds since the device orientation last changed
  bool locked = true;           ///< while true a stale device orientation is not applied
  /// The card's (and close button's) scale under the holder: below 1 when the window is too
  /// narrow or too low for the card, with the holder's turn and enlargement counted in.
  float cardFit = 1;

  /// Registers, or — when another live holder is registered — logs
  /// "Destroying other tab holder" and destroys this newcomer without doing anything else.
  void Awake() override;
  /// Screen lock, the orientation to apply, and the move toward the target pose.
  void Update() override;
  /// A holder removed while a card is open gives the animation sounds back at once.
  void OnDestroy() override;

  /// True when a registered holder has a card open; false when there is no holder.
  [[nodiscard]] static bool IsCardOpen(engine::World& world);

  [[nodiscard]] bool IsOpened() const override { return opened; }
  /// Shows the card "Tabs/" + `tab`; ignored while `opened` (a card is loading, shown or closing).
  void Open(const std::string& tab) override;
  void Prepare(const std::string& tab) override;
  /// Closes the shown card; nothing while none is shown (also while one is still loading).
  void Close() override;
  /// Cancel and submit close the card.
  void OnCancel(engine::BaseEventData& eventData) override;
  void OnSubmit(engine::BaseEventData& eventData) override;

  /// {"opened", "openedTab": the shown card's link or null} of the registered holder, null
  /// when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// The rest of the creation step; runs only for the registered holder.
  void Initialise();
  engine::Routine OpenTab(std::string name);
  /// `opened` false after this frame has rendered.
  engine::Routine ClearOpenedAtEndOfFrame();
  /// Backdrop, hint, lens hover and cursor back as before opening; the sounds fade back in.
  void UndoOpening();
  void ShowCard(Tab& card);
  void PlayClip(std::size_t index);
  void SetLensHoverActive(bool active);
  void OnFocusChanged(bool focused);
  void ApplyDeviceOrientation(engine::DeviceOrientation device);
  /// The window is taller than wide: the game is drawn upright, not in landscape.
  [[nodiscard]] bool DrawnUpright() const;
  /// Shrinks the card and the close button so that they lie wholly inside the view.
  void FitCardToView();
  [[nodiscard]] float ViewFit() const;

  std::string openedTabLink_;  ///< the link of openedTab
  engine::Vector3 closeButtonPosition_;  ///< the close button's authored place at scale 1
  engine::Vector3 closeButtonScale_ = engine::Vector3::One();
  engine::ScopedConnection indexOpened_;
  engine::ScopedConnection focusChanged_;
};

}  // namespace game
