#pragma once
// ParentalGate: holds the pending outgoing action of the menu — a link, or an
// in-game action such as the rate dialog — and puts a gate screen in front of
// it: the three-finger swipe on touch devices, the arithmetic question
// elsewhere. The action runs only when that screen is passed.
//
// A pass carries out the pending action once: the action is cleared and the
// screen closes before it runs, so further presses or drags open nothing.
//
// The touch screen is used while the platform reports a touch screen
// attached, the keyboard screen otherwise (a desktop, even one whose player
// has touched a trackpad). The pending action lives on this component, not
// class-wide, so a callback never outlives the menu that set it.
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
class World;
}  // namespace engine

namespace game {

class ParentalGateTouch;
class ParentalGateDesktop;

class ParentalGate : public engine::Component {
 public:
  /// The touch gate screen.
  engine::Ref<ParentalGateTouch> crosspromoScreenTouch;
  /// The keyboard gate screen.
  engine::Ref<ParentalGateDesktop> crosspromoScreenDesktop;

  /// The pending link ("" when the pending action is a callback).
  std::string url;
  /// The pending social-profile link; "none" means there is none.
  std::string facebookProfile = "none";
  /// The pending in-game action; takes precedence over the links.
  std::function<void()> callbackAction;

  ParentalGate() { SetReceivesFrameCalls(false); }

  /// Hides both screens and tells them which gate they serve.
  void Awake() override;

  /// Gates `onSuccess` (the rate dialog); clears any pending link.
  void ShowParentalGate(std::function<void()> onSuccess);
  /// Gates a link (and a social profile, "none" for none); clears any pending callback.
  void ShowParentalGate(const std::string& targetUrl, const std::string& targetFacebookProfile);

  /// True while a gate screen is shown.
  [[nodiscard]] bool IsShown() const;
  /// The scene object of the gate screen shown, or nullptr.
  [[nodiscard]] engine::GameObject* ShownScreen() const;
  /// Hides whichever gate screen is shown (Escape).
  void Close();
  /// True while a touch screen is attached (Input asks the platform).
  [[nodiscard]] bool TouchDevicePresent() const;

  /// Called by a gate screen that was passed: clears the pending action, closes the
  /// screens, then carries the action out — the callback when set, else the social
  /// profile (when `allowProfile`, not "none" and the system takes it), else the link.
  /// A pass with nothing pending does nothing.
  void Pass(bool allowProfile);
  /// True while a passed gate of `world` carries out its action: what opens a link on
  /// behalf of that action (the rate dialog's store page) checks it.
  [[nodiscard]] static bool IsPassing(engine::World& world);

  /// {"shown": whether a gate screen is shown}; null without a gate in the loaded scenes.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  friend void RegisterMenusTypes(engine::TypeRegistry&);
  void ActivateScreen();
  void OpenLinks(bool allowProfile, const std::string& link, const std::string& profile);

  bool passing_ = false;
};

}  // namespace game
