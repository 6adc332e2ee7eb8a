/*
 * Runs the alphabetical index: a list of card buttons under letter headings, the chosen card, and
 * a button leading to that card's scene. Awake keeps one view per world, builds the buttons from
 * the manager's list and hides the index; from then on events drive it. Requests to show or hide
 * become Switching coroutines that cover the screen, swap the objects and uncover it, with
 * PrepareShow first fitting the layout to the camera's shape. Cards load asynchronously, and a
 * request counter decides which finished load may appear. GroupLetters needs the buttons built
 * first.
 */
#include "game/encyclopedia/IndexView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/loc/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/encyclopedia/IndexButton.h"
#include "game/encyclopedia/IndexLetter.h"
#include "game/encyclopedia/IndexLetters.h"
#include "game/encyclopedia/Tab.h"
#include "game/flow/AutoFade.h"

namespace game::Index {

using engine::Vector3;

IndexView* IndexView::Instance(engine::World& world) { return engine::SingleInstance<IndexView>::Get(world); }

// Linear and not clamped: a value outside from1..to1 gives a result outside from2..to2. from1 and
// to1 must differ, or the division is by zero.
float IndexView::Remap(float value, float from1, float to1, float from2, float to2) {
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// --- creation -------------------------------------------------------------------

void IndexView::Awake() {
  if (!engine::SingleInstance<IndexView>::Adopt(*this)) {
    // The run's index came with an earlier scene; this copy takes no part.
    Destroy(GetGameObject());
    return;
  }
  // StartSwitch does nothing until this is set, so a rejected copy never runs a switch.
  kept_ = true;
  if (!GetTransform().GetParent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  Subscribe();
  if (indexManager) tabLinks = &indexManager->GetSortedTabs();
  BuildButtons();
  GroupLetters();
  StartSwitch(false, true);
  SetFaderActive(false);
}

void IndexView::Subscribe() {
  if (auto* loc = GetWorld().GetSystem<engine::Localization>())
    languageChanged_ = loc->languageChanged.AddListener([this] { GroupLetters(); });
  if (indexManager) indexOpened_ = indexManager->IndexOpened.AddListener([this](bool value) { StartSwitch(value, false); });
  fadeOutCompleted_ = AutoFade::FadeOutCompleted(GetWorld()).AddListener([this] { HideNow(); });
  if (sceneButton) sceneButtonClick_ = sceneButton->onClick.AddListener([this] { PressSceneButton(); });
  if (closeButton) closeButtonClick_ = closeButton->onClick.AddListener([this] { StartSwitch(false, false); });
  // A window turned or resized while the index is open gets the layout of its new shape at once.
  if (auto* screen = GetWorld().GetSystem<engine::Screen>())
    screenSizeChanged_ = screen->screenSizeChanged.AddListener([this](int, int) {
      if (shown_) PrepareShow();
    });
}

void IndexView::OnDestroy() {
  languageChanged_.Disconnect();
  indexOpened_.Disconnect();
  fadeOutCompleted_.Disconnect();
  screenSizeChanged_.Disconnect();
}

void IndexView::BuildButtons() {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  // A missing list, template, parent or resource system leaves `built_` false, and GroupLetters
  // then does nothing.
  if (!tabLinks || !indexButtonTemplate || !buttonsRoot || !resources) return;
  for (const IndexTabLink& link : *tabLinks) {
    auto* button = resources->Instantiate<IndexButton>(*indexButtonTemplate, &buttonsRoot->GetTransform());
    if (!button) continue;
    button->Init(link.tabName, link.tabLink, *this);
    indexButtons.emplace_back(button);
  }
  built_ = true;
}

// --- letter grouping ------------------------------------------------------------

void IndexView::GroupLetters() {
  if (!built_) return;
  for (auto it = letters.rbegin(); it != letters.rend(); ++it)
    if (*it) Destroy((*it)->GetGameObject());
  letters.clear();
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.0f);
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  // Without headings the buttons keep the order they have now; only the layout is rebuilt.
  if (!loc || !indexManager || KeepsOrder(loc->GetCurrentLanguageCode())) {
    LayoutList();
    return;
  }
  const std::string code = loc->GetCurrentLanguageCode();
  const engine::CultureRules& culture = loc->GetCurrentCulture();
  tabLinks = &indexManager->GetSortedTabs();
  std::string previous;
  int headings = 0;
  // Each heading pushes the buttons after it down by one, so a button's place is its list index
  // plus the headings so far. Apple, Axe, Bear give: A at 0, Apple 1, Axe 1 + 1 = 2, B at 2 + 1 =
  // 3, Bear 4.
  for (std::size_t i = 0; i < tabLinks->size(); ++i) {
    const std::string& link = (*tabLinks)[i].tabLink;
    // `indexButtons` stays in the order it was built while the list is re-sorted for the language,
    // so buttons are matched by link and not by index.
    auto found = std::find_if(indexButtons.begin(), indexButtons.end(),
                              [&link](const engine::Ref<IndexButton>& b) { return b && b->tabLink == link; });
    if (found == indexButtons.end()) continue;
    IndexButton& button = **found;
    std::string letter = HeadingLetter(code, culture, button.LocalizedName());
    int position = static_cast<int>(i) + headings;
    if (!letter.empty() && letter != previous) {
      AddHeading(culture.ToUpper(letter), position);
      previous = letter;
      ++headings;
      ++position;
    }
    button.GetGameObject().SetSiblingIndex(position);
  }
  LayoutList();
}

void IndexView::AddHeading(const std::string& letter, int siblingIndex) {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (!resources || !letterTemplate || !buttonsRoot) return;
  auto* heading = resources->Instantiate<IndexLetter>(*letterTemplate, &buttonsRoot->GetTransform());
  if (!heading) return;
  heading->GetGameObject().SetSiblingIndex(siblingIndex);
  heading->Init(letter);
  letters.emplace_back(heading);
}

void IndexView::LayoutList() {
  if (!buttonsRoot) return;
  if (auto* layout = buttonsRoot->GetComponent<engine::VerticalLayoutGroup>()) layout->Rebuild();
}

// --- switching ------------------------------------------------------------------

void IndexView::StartSwitch(bool show, bool skipFading) {
  if (!kept_) return;
  // Finished handles are dropped so the list doesn't grow. Running ones stay, as a new switch
  // doesn't stop the old ones, and HideNow needs their handles to do so.
  std::erase_if(switches_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  switches_.push_back(StartCoroutine(Switching(show, skipFading)));
}

// Ends whatever switch is under way and hides at once. The fader is turned off here because a
// stopped routine never reaches its own SetFaderActive(false), and a switch that skips fading
// doesn't touch the fader.
void IndexView::HideNow() {
  for (auto& handle : switches_) StopCoroutine(handle);
  switches_.clear();
  SetFaderActive(false);
  StartSwitch(false, true);
}

// Fades the cover in, swaps the objects behind it, then fades it out. With skipFading there is no
// wait at all: only the swap, preceded by PrepareShow when showing.
engine::Routine IndexView::Switching(bool show, bool skipFading) {
  // Comes before the fader is turned on, since it also moves and sizes the fader to the camera's
  // view.
  if (show) PrepareShow();
  if (!skipFading) {
    SetFaderActive(true);
    SetAlpha(0.0f);
    // No presses during the switch. SwitchObjects turns this back on when showing; after hiding it
    // stays off until the next show.
    if (canvasGroup) canvasGroup->interactable = false;
    float elapsed = 0.0f;
    while (elapsed < fadeDuration) {
      co_await engine::WaitForEndOfFrame();
      elapsed = std::clamp(elapsed + GetWorld().GetTime().deltaTime, 0.0f, fadeDuration);
      SetAlpha(elapsed / fadeDuration);
    }
    // Needed for a zero duration, where the loop body never runs and alpha would still be 0.
    SetAlpha(1.0f);
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
  }
  SwitchObjects(show);
  if (skipFading) co_return;
  float elapsed = 0.0f;
  while (elapsed < fadeDuration) {
    co_await engine::WaitForEndOfFrame();
    elapsed = std::clamp(elapsed + GetWorld().GetTime().deltaTime, 0.0f, fadeDuration);
    SetAlpha(1.0f - elapsed / fadeDuration);
  }
  SetFaderActive(false);
}

engine::Camera* IndexView::ChooseCamera() const {
  for (engine::Camera* camera : GetWorld().FindObjectsOfType<engine::Camera>())
    if (camera->GetGameObject().layer == kUiLayer) return camera;
  return engine::Camera::Main(GetWorld());
}

// Order matters: the layout sets the canvas's reference size, placing the canvas turns that into a
// world scale, and the card's position and scale are read from it. Runs on each show and again on
// resizes while shown, so values are worked out from the authored ones, not from the last result.
void IndexView::PrepareShow() {
  engine::Camera* camera = ChooseCamera();
  if (camera) FitLayoutToView(*camera);
  if (canvas && camera) {
    canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // Placed now rather than before the next render: the card is placed from it.
    if (auto* root = dynamic_cast<engine::RectTransform*>(&canvas->GetTransform()))
      engine::CanvasCamera::PlaceCanvas(*camera, *canvas, *root);
  }
  if (tabRoot && canvas && !tall_) {
    // k compares the canvas's scale with the one it would have if fitted by height, 2 *
    // orthographicSize / authoredReference_.y. Fitted by width, that comes to the camera's aspect
    // divided by kNarrowestLandscape: below 1 here and reaching 1 at the limit, so the card's size
    // doesn't jump there.
    if (narrow_) {
      // The card shrinks and moves in with the canvas, which is no longer scaled by the height.
      const float k = canvas->GetTransform().GetLossyScale().x * authoredReference_.y / (2 * camera->orthographicSize);
      tabRoot->GetTransform().SetPosition(canvas->GetTransform().GetPosition() + kTabOffset * k);
      tabRoot->GetTransform().SetLocalScale(authoredTabScale_ * k);
    } else {
      tabRoot->GetTransform().SetPosition(canvas->GetTransform().GetPosition() + kTabOffset);
    }
  }
  if (fader && camera) {
    engine::Rect view = camera->WorldViewRect();
    Vector3 at = canvas ? canvas->GetTransform().GetPosition() : camera->GetTransform().GetPosition();
    fader->GetTransform().SetPosition({view.Center().x, view.Center().y, at.z});
    // The fader's picture is one world unit square; a little margin hides its edges.
    fader->GetTransform().SetLocalScale({view.width * 1.05f, view.height * 1.05f, 1.0f});
  }
  if (!camera) return;
  float unsafe = 0.0f;
  if (auto* screen = GetWorld().GetSystem<engine::Screen>())
    unsafe = static_cast<float>(screen->Height()) - screen->SafeArea().height;
  if (viewportRect) {
    GetLog().Info("Index list size offset: " + std::to_string(viewportRect->sizeDelta.x) + ", " +
                  std::to_string(viewportRect->sizeDelta.y));
    // A narrow canvas keeps the width of the narrowest landscape window, so that aspect counts
    // instead of the real one. 4:3 gives -153, 16:9 gives -130, 14:9 halfway between gives -141.5,
    // and 2:1 carries on to -118.5, before the unsafe height is added.
    const float aspect = narrow_ ? kNarrowestLandscape : camera->GetAspect();
    if (!tall_) viewportRect->sizeDelta.y = Remap(aspect, 4.0f / 3.0f, 16.0f / 9.0f, -153.0f, -130.0f) + unsafe;
  }
  // The stacked layout counts in canvas units: the unsafe pixels are converted.
  if (tall_) StackForTallView(kTallWidth / camera->GetAspect(), unsafe * kTallWidth / std::max(1.0f, camera->PixelRect().width));
}

// --- the layout of a tall window -------------------------------------------------------
// The landscape layout sets the card beside the list; a window much taller than wide has
// no room for both side by side, so the parts are stacked under the title at the window's
// full width: the card, its scene button below it and the list filling the rest.

void IndexView::FitLayoutToView(const engine::Camera& camera) {
  if (!canvas) return;
  // Taken before the first change; recording again later would store shifted positions as authored
  // ones.
  if (authoredLayout_.empty()) RememberLayout();
  const float aspect = camera.GetAspect();
  tall_ = aspect < kTallAspect;
  narrow_ = !tall_ && aspect < kNarrowestLandscape;
  // Every fit starts from the authored values. Without this the title's `+=` shift below would add
  // up on each call, and a window made wide again would keep the narrow layout.
  RestoreLayout();
  if (!tall_ && !narrow_) return;
  // Scaled by the window's width: the stacked layout is kTallWidth canvas units across, the
  // landscape one as wide as in the narrowest window it fills.
  const float width = tall_ ? kTallWidth : authoredReference_.y * kNarrowestLandscape;
  canvas->referenceResolution = {width, authoredReference_.y};
  canvas->matchWidthOrHeight = 0;
  // The scene's back button, sized by the window's height, reaches further into a narrow
  // canvas: the title moves clear of it.
  if (narrow_)
    for (const Placement& p : authoredLayout_)
      if (p.rect->GetGameObject().GetName() == "Title") p.rect->anchoredPosition.x += kNarrowTitleShift;
}

// Stores raw pointers to the title, scene button and list viewport, which RestoreLayout and
// StackForTallView use unchecked, so those objects must live as long as the view uses them. The
// title is found by name among the canvas group's direct children; parts that are missing or have
// no RectTransform are left out.
void IndexView::RememberLayout() {
  authoredReference_ = canvas->referenceResolution;
  authoredMatch_ = canvas->matchWidthOrHeight;
  if (tabRoot) authoredTabScale_ = tabRoot->GetTransform().GetLocalScale();
  std::vector<engine::RectTransform*> moved;
  if (canvasGroup)
    for (const auto& child : canvasGroup->GetGameObject().Children())
      if (child->GetName() == "Title") moved.push_back(dynamic_cast<engine::RectTransform*>(&child->GetTransform()));
  if (sceneButton) moved.push_back(dynamic_cast<engine::RectTransform*>(&sceneButton->GetTransform()));
  moved.push_back(viewportRect.Get());
  for (engine::RectTransform* rect : moved)
    if (rect)
      authoredLayout_.push_back({rect, rect->anchorMin, rect->anchorMax, rect->anchoredPosition, rect->sizeDelta, rect->pivot});
}

void IndexView::RestoreLayout() {
  canvas->referenceResolution = authoredReference_;
  canvas->matchWidthOrHeight = authoredMatch_;
  if (tabRoot) tabRoot->GetTransform().SetLocalScale(authoredTabScale_);
  for (const Placement& p : authoredLayout_) {
    p.rect->anchorMin = p.anchorMin;
    p.rect->anchorMax = p.anchorMax;
    p.rect->anchoredPosition = p.anchoredPosition;
    p.rect->sizeDelta = p.sizeDelta;
    p.rect->pivot = p.pivot;
  }
}

void IndexView::StackForTallView(float canvasHeight, float unsafe) {
  // Canvas units from the top edge; the back and close buttons keep the top corners.
  constexpr float kTitleTop = 34, kTitleHeight = 110, kGap = 24, kMargin = 28;
  constexpr float kCornerButton = 190;  // room the back and close buttons take either side of the title
  constexpr float kCardWidth = kTallWidth - 4 * kMargin;
  constexpr float kCardHeight = kCardWidth * 9 / 14;  // a card is 14 by 9 world units
  // 34 + 110 + 24 = 168 units from the top. A card 700 wide would be 700 * 9 / 14 = 450 high,
  // putting the button at 168 + 450 + 24 = 642.
  constexpr float kCardTop = kTitleTop + kTitleHeight + kGap;
  constexpr float kButtonTop = kCardTop + kCardHeight + kGap;
  for (const Placement& p : authoredLayout_) {
    engine::RectTransform& rect = *p.rect;
    rect.pivot = {0.5f, 1};
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    if (&rect == viewportRect.Get()) {
      // The list fills the height left below the scene button, as wide as the button: its
      // headings' art, stretched across a list, stays in proportion.
      const auto* button = sceneButton ? dynamic_cast<const engine::RectTransform*>(&sceneButton->GetTransform()) : nullptr;
      const float buttonHeight = button ? button->sizeDelta.y : 0;
      const float top = kButtonTop + buttonHeight + kGap;
      // Anchored to both bottom and top, so sizeDelta.y is what the list lacks of its parent's
      // height: it begins 14 units above the bottom edge and ends `top` plus the unsafe height
      // below the top edge.
      rect.anchorMin = {0.5f, 0};
      rect.anchorMax = {0.5f, 1};
      rect.pivot = {0.5f, 0};
      rect.anchoredPosition = {0, kMargin / 2};
      rect.sizeDelta = {button ? button->sizeDelta.x : kCardWidth, -(top + kMargin / 2) - unsafe};
    } else if (sceneButton && &rect == &sceneButton->GetTransform()) {
      // The button keeps its own pivot, so the offset makes up for it: a pivot y of 0.5 and a
      // height of 100 set the pivot 50 below kButtonTop, which leaves the top edge exactly on it.
      rect.pivot = p.pivot;
      rect.anchoredPosition = {0, -kButtonTop - (1 - p.pivot.y) * p.sizeDelta.y};
    } else {  // the title, centred between the corner buttons
      rect.anchoredPosition = {0, -kTitleTop};
      rect.sizeDelta = {kTallWidth - 2 * kCornerButton, p.sizeDelta.y};
    }
  }
  // Measured from the canvas centre, y up: a canvas 2000 high with a 700 by 450 card gives 1000 -
  // 168 - 225 = 607. The scale is canvas units per card unit, here 700 / 14 = 50.
  PlaceTabRoot({0, canvasHeight / 2 - kCardTop - kCardHeight / 2}, kCardWidth / 14);
}

void IndexView::PlaceTabRoot(engine::Vector2 canvasPoint, float scale) {
  if (!tabRoot) return;
  // Canvas units to world units through the canvas root, placed a moment ago.
  const engine::Transform& root = canvas->GetTransform();
  const float unit = root.GetLossyScale().x;
  tabRoot->GetTransform().SetPosition(root.GetPosition() + engine::Vector3{canvasPoint.x * unit, canvasPoint.y * unit, 0});
  tabRoot->GetTransform().SetLocalScale({scale * unit, scale * unit, 1});
}

void IndexView::SwitchObjects(bool show) {
  if (show) {
    // On the first show, or after a load that failed, the first card opens silently. While a
    // request is still loading the two counters differ, and it isn't replaced.
    if (!openedTab && cardSettled_ == cardRequest_ && tabLinks && !tabLinks->empty())
      OpenTab(tabLinks->front().tabLink, true);
    if (canvasGroup) canvasGroup->interactable = true;
  }
  for (auto& object : indexObjects)
    if (object) object->SetActive(show);
  if (openedTab) openedTab->GetGameObject().SetActive(show);
  shown_ = show;
}

void IndexView::SetFaderActive(bool active) {
  if (fader) fader->GetGameObject().SetActive(active);
  if (faderBlocker) faderBlocker->SetActive(active);
}

void IndexView::SetAlpha(float alpha) {
  if (fader) fader->color.a = alpha;
}

// --- cards ----------------------------------------------------------------------

void IndexView::OpenTab(const std::string& tabLink, bool skipSound) {
  if (!skipSound && tabOpenSource) tabOpenSource->Play();
  // The old card goes at once, so until the new one has loaded `openedTab` is null and pressing
  // the scene button does nothing.
  if (openedTab) Destroy(openedTab->GetGameObject());
  openedTab.Reset();
  openedTabLink = tabLink;
  // Loads may finish out of order: only the latest request's card is shown.
  StartCoroutine(CardRoutine(tabLink, ++cardRequest_));
}

// `tabLink` is taken by value because the routine outlives the OpenTab call, which holds only a
// reference.
engine::Routine IndexView::CardRoutine(std::string tabLink, int request) {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  const std::string path = std::string("Tabs/") + tabLink;
  engine::ResourceRequestPtr load = resources ? resources->LoadAsync(path, typeid(engine::Template)) : nullptr;
  if (load) co_await engine::WaitFor(load);
  // Press card A as request 1 and B as request 2: if A finishes last it finds 1 != 2 and ends
  // without showing.
  if (request != cardRequest_) co_return;
  // Set before the load is checked, so a failure counts as settled too and the next show can try a
  // card again.
  cardSettled_ = request;
  auto* card = load ? dynamic_cast<engine::Template*>(load->asset.Get()) : nullptr;
  Tab* tab = card && tabRoot ? resources->Instantiate<Tab>(*card, &tabRoot->GetTransform()) : nullptr;
  if (!tab) {
    GetLog().Error("Cannot load resource " + path + (load && !load->error.empty() ? ": " + load->error : ""), this);
    co_return;
  }
  openedTab = tab;
  TabOpened.Invoke(*tab, openedTabLink);
  tab->GetTransform().SetLocalPosition(Vector3::Zero());
  tab->GetTransform().SetLocalScale(Vector3::One());
  ShowScene(*tab);
}

void IndexView::ShowScene(Tab& tab) {
  SceneSettingAsset* setting = tab.SettingAsset();
  engine::Sprite* icon = tab.SceneIcon();
  if (sceneButton) sceneButton->GetGameObject().SetActive(setting && icon);
  if (!setting || !icon) {
    GetLog().Warning("Card " + openedTabLink + " has no scene settings or scene picture: no scene button", this);
    return;
  }
  engine::Image* image = sceneButtonImage.Get();
  if (!image && sceneButton) image = sceneButton->GetGameObject().GetComponent<engine::Image>();
  if (image) image->sprite = icon;
  if (sceneButtonLabel) sceneButtonLabel->SetTerm(setting->sceneLocalizationKey);
  if (sceneButtonIndex) sceneButtonIndex->SetText(std::to_string(setting->sceneIndex));
}

void IndexView::PressSceneButton() {
  if (openedTab && indexManager) indexManager->OpenTabPlaceInScene(*openedTab, openedTabLink);
}

// --- snapshot -------------------------------------------------------------------

nlohmann::json IndexView::SnapshotJson(engine::World& world) {
  IndexView* view = Instance(world);
  if (!view) return nullptr;
  nlohmann::json headings = nlohmann::json::array(), entries = nlohmann::json::array(),
                 rows = nlohmann::json::array();
  for (auto& letter : view->letters)
    if (letter && !letter->IsDestroyRequested() && !letter->GetGameObject().IsDestroyRequested())
      headings.push_back(letter->Letter());
  if (view->buttonsRoot) {
    // Walks the children in sibling order, so `rows` mixes names and headings as GroupLetters
    // arranged them, while `headings` and `entries` hold each kind alone.
    for (auto& child : view->buttonsRoot->Children()) {
      if (child->IsDestroyRequested()) continue;
      if (auto* button = child->GetComponent<IndexButton>()) {
        entries.push_back(child->GetName());
        rows.push_back(button->LocalizedName());
      } else if (auto* letter = child->GetComponent<IndexLetter>()) {
        rows.push_back(letter->Letter());
      }
    }
  }
  return {{"shown", view->shown_},
          {"openedTabLink", view->openedTabLink.empty() ? nlohmann::json(nullptr) : nlohmann::json(view->openedTabLink)},
          {"headings", headings},
          {"entries", entries},
          {"rows", rows},
          {"travels", view->indexManager ? view->indexManager->travels : 0}};
}

}  // namespace game::Index
