#pragma once
// Index::IndexView: the alphabetical index, a full-screen overlay kept for the
// whole run (the first view created stays across scene loads; later copies
// remove their objects). It lists one IndexButton per card of the
// IndexManager, grouped under letter headings (IndexLetter) in the current
// language's collation order and rebuilt on every language change; Chinese,
// Japanese and Korean get no headings and keep the order they had. Choosing
// an entry shows its card beside the list with a button naming the subject's
// scene, which carries the character there. The card sits beside the list in a
// landscape window; a tall one stacks the card, its scene button and the list.
//
// Showing and hiding pass through a cover: the fader rises over fadeDuration,
// two fully covered frames pass, the index switches, and the fader falls
// again. While the fader is up it takes every press. A scene change (the
// fade-out completing) hides the index at once.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/Template.h"
#include "game/encyclopedia/IndexManager.h"

namespace engine {
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class LocalizedText;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Text;
class Transform;
class World;
}  // namespace engine

namespace game {
class Tab;
}

namespace game::Index {

class IndexButton;
class IndexLetter;

class IndexView : public engine::Component {
 public:
  /// The layer of the interface camera that draws the index when a scene has one.
  static constexpr int kUiLayer = 5;
  /// Where the shown card sits relative to the canvas centre, world units.
  static constexpr engine::Vector3 kTabOffset{-3.0f, -0.7f, 0.0f};
  /// Views narrower than this (width / height) stack the index instead of setting the card
  /// beside the list.
  static constexpr float kTallAspect = 0.8f;
  /// The narrowest view the landscape layout fills; a narrower one (down to kTallAspect)
  /// shows it whole at the view's width, with the list reaching down the extra height.
  static constexpr float kNarrowestLandscape = 4.0f / 3.0f;
  static constexpr float kNarrowTitleShift = 80.0f;  ///< canvas units to the right, in such a view
  /// The width of a tall window's stacked layout, canvas units.
  static constexpr float kTallWidth = 1080.0f;

  IndexView() { SetReceivesFrameCalls(false); }

  engine::Ref<IndexManager> indexManager;
  engine::Ref<engine::Template> indexButtonTemplate;
  engine::Ref<engine::GameObject> buttonsRoot;  ///< parent of the entries and headings
  engine::Ref<engine::GameObject> tabRoot;      ///< parent of the shown card
  engine::Ref<engine::Button> sceneButton;     ///< shown while the card names its scene
  /// Shows the scene's picture; absent: the image on the scene button's own object.
  engine::Ref<engine::Image> sceneButtonImage;
  engine::Ref<engine::Text> sceneButtonIndex;
  engine::Ref<engine::LocalizedText> sceneButtonLabel;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Canvas> canvas;
  std::vector<engine::Ref<engine::GameObject>> indexObjects;  ///< visible only while the index is open
  engine::Ref<engine::AudioSource> tabOpenSource;
  engine::Ref<engine::Template> letterTemplate;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::SpriteRenderer> fader;
  /// Catches presses while the fader is up (an invisible full-screen image on the canvas).
  engine::Ref<engine::GameObject> faderBlocker;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> viewportRect;
  engine::Color standardButtonColor{0.3f, 0.2f, 0.14f, 1.0f};
  engine::Color highlightedButtonColor{0.31f, 0.55f, 0.27f, 1.0f};
  float fadeDuration = 0.3f;

  engine::Ref<Tab> openedTab;  ///< the card shown in the index
  std::string openedTabLink;   ///< the card last requested
  std::vector<IndexTabLink>* tabLinks = nullptr;  ///< the manager's list itself
  std::vector<engine::Ref<IndexButton>> indexButtons;  ///< in creation order
  std::vector<engine::Ref<IndexLetter>> letters;       ///< the current headings
  /// Raised when the card of the latest request has been created (card, link).
  engine::Event<Tab&, const std::string&> TabOpened;

  /// The kept view of `world`; nullptr when there is none.
  [[nodiscard]] static IndexView* Instance(engine::World& world);

  /// Shows card `tabLink` beside the list (plays the choosing sound unless `skipSound`).
  void OpenTab(const std::string& tabLink, bool skipSound);
  /// (value - from1) / (to1 - from1) * (to2 - from2) + from2, unclamped.
  [[nodiscard]] static float Remap(float value, float from1, float to1, float from2, float to2);
  /// True once the last switch showed the index (until one hides it).
  [[nodiscard]] bool IsShown() const { return shown_; }

  void Awake() override;
  void OnDestroy() override;

  /// {"shown", "openedTabLink", "headings", "entries", "rows"} of the kept view; null without one.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void Subscribe();
  void BuildButtons();
  /// Rebuilds the headings and the order of the entries for the current language.
  void GroupLetters();
  void AddHeading(const std::string& letter, int siblingIndex);
  void StartSwitch(bool show, bool skipFading);
  /// Hides at once, ending any fade still running (a scene change is starting).
  void HideNow();
  engine::Routine Switching(bool show, bool skipFading);
  engine::Routine Cover(bool rising);
  void PrepareShow();
  void SwitchObjects(bool show);
  engine::Routine CardRoutine(std::string tabLink, int request);
  void ShowScene(Tab& tab);
  void PressSceneButton();
  void SetFaderActive(bool active);
  void SetAlpha(float alpha);
  [[nodiscard]] engine::Camera* ChooseCamera() const;
  void LayoutList();

  /// The authored place of an element that a tall window moves.
  struct Placement {
    engine::RectTransform* rect = nullptr;
    engine::Vector2 anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot;
  };
  /// Lays the index out for the camera's window: as authored in a landscape one, fitted to
  /// the width in a nearly square one, stacked (title, card, scene button, list, one above
  /// the other) in a tall one. Before the canvas is placed: the canvas's scale depends on it.
  void FitLayoutToView(const engine::Camera& camera);
  void RememberLayout();
  void RestoreLayout();
  void StackForTallView(float canvasHeight, float unsafe);
  void PlaceTabRoot(engine::Vector2 canvasPoint, float scale);

  std::vector<Placement> authoredLayout_;  ///< empty until the first showing
  engine::Vector2 authoredReference_;
  float authoredMatch_ = 1;
  engine::Vector3 authoredTabScale_ = engine::Vector3::One();
  bool tall_ = false;    ///< the last showing stacked the layout
  bool narrow_ = false;  ///< the last showing fitted the landscape layout to the view's width

  bool kept_ = false;   ///< this view is the run's one
  bool built_ = false;  ///< the entries exist
  bool shown_ = false;
  int cardRequest_ = 0;   ///< number of the latest card request
  int cardSettled_ = 0;   ///< latest request whose load has ended
  std::vector<engine::RoutineHandle> switches_;
  engine::ScopedConnection languageChanged_;
  engine::ScopedConnection indexOpened_;
  engine::ScopedConnection fadeOutCompleted_;
  engine::ScopedConnection sceneButtonClick_;
  engine::ScopedConnection closeButtonClick_;
  engine::ScopedConnection screenSizeChanged_;
};

}  // namespace game::Index
