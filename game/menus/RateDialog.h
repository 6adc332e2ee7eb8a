#pragma once
// RateDialog: the rate-the-app prompt — a title, a message and up to three
// buttons (rate, postpone, reject) with texts given by the caller, drawn on
// its own overlay canvas above everything else with a backdrop that blocks
// presses behind it. "Rate" records the dialog as rated and opens the store
// page (storeUrl) through the link opener — only when the dialog was shown as
// the action of a passed parental gate, so no button a child can reach opens
// a link without the gate; "reject" records it as rejected;
// "postpone" only closes it. Both flags live in the settings store, so the
// menu stops offering the prompt once either is set.
//
// A scene may place one (to author storeUrl): the first one created is its
// world's dialog; Instance creates one on demand.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
class TypeRegistry;
class World;
}  // namespace engine

namespace game {

/// The texts of one showing; an empty button text leaves that button out.
struct RateDialogTexts {
  std::string title;
  std::string message;
  std::string rateButton;
  std::string postponeButton;
  std::string rejectButton;
};

class RateDialog : public engine::Component {
 public:
  /// Settings-store keys of the two flags ("1" when set).
  static constexpr const char* kRatedKey = "RATE_DIALOG_RATED";
  static constexpr const char* kRejectedKey = "RATE_DIALOG_REJECTED";

  RateDialog() { SetReceivesFrameCalls(false); }

  /// The store page "rate" opens (scene-configured; must be an absolute http(s) link).
  std::string storeUrl;
  /// Draw order of the dialog's canvas among overlay canvases (above the menu's).
  int sortingOrder = 30000;

  /// The world's dialog, made in the active scene when there is none. Valid until that scene
  /// is replaced.
  static RateDialog& Instance(engine::World& world);
  /// The world's dialog if there is one; never makes one. Valid until the end of the call.
  [[nodiscard]] static RateDialog* Existing(engine::World& world);
  /// Whether the player has rated / rejected (false without a settings store).
  [[nodiscard]] static bool IsRated(engine::World& world);
  [[nodiscard]] static bool IsRejected(engine::World& world);

  /// Shows the dialog with these texts, whatever its display conditions (replaces a shown one).
  /// Its "rate" opens the store page only when this is called by a passing parental gate.
  void Show(const RateDialogTexts& texts);
  /// Closes the dialog without an answer.
  void Hide();
  [[nodiscard]] bool IsShown() const;

  /// The three answers (bound to the dialog's buttons).
  void Rate();
  void Postpone();
  void Reject();

  /// The built dialog's parts, for tests and scripts (empty before the first Show).
  [[nodiscard]] engine::GameObject* Root() const { return root_.Get(); }
  [[nodiscard]] engine::Text* TitleText() const { return title_.Get(); }
  [[nodiscard]] engine::Text* MessageText() const { return message_.Get(); }
  [[nodiscard]] engine::Button* RateButton() const { return rate_.Get(); }
  [[nodiscard]] engine::Button* PostponeButton() const { return postpone_.Get(); }
  [[nodiscard]] engine::Button* RejectButton() const { return reject_.Get(); }

  /// Becomes the world's dialog unless a live one is registered already.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build();
  engine::Text& AddText(engine::GameObject& parent, const char* name, int fontSize);
  engine::Button& AddButton(engine::GameObject& parent, const char* name);
  static void SetFlag(engine::World& world, const char* key);
  static bool Flag(engine::World& world, const char* key);

  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::Text> title_, message_;
  engine::Ref<engine::Button> rate_, postpone_, reject_;
  bool shownByGate_ = false;
};

}  // namespace game
