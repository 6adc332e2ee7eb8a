/*
 * Builds a prompt in code on its first showing and reuses it for later ones. Show lays out the
 * buttons that have a caption, and their listeners lead to Rate, Postpone or Reject, which hide
 * the canvas before anything else is recorded or opened. Rate and Reject store a flag that IsRated
 * and IsRejected read back. Show also notes in shownByGate_ whether a parental gate was passing,
 * Rate needs that note to open the store page, and Hide clears it.
 */
#include "game/menus/RateDialog.h"

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/TranslationText.h"
#include "game/menus/ParentalGate.h"

namespace game {

namespace {

// Layout in canvas units of a 1920 x 1080 reference screen.
constexpr engine::Vector2 kPanelSize{1100.0f, 640.0f};
constexpr engine::Vector2 kButtonSize{440.0f, 130.0f};
const engine::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kPanel{1.0f, 0.97f, 0.89f, 1.0f};
const engine::Color kButton{0.33f, 0.62f, 0.35f, 1.0f};
const engine::Color kInk{0.22f, 0.16f, 0.1f, 1.0f};

/// An element with anchors `min`..`max` of its parent, offset and sized by `position` / `size`.
engine::RectTransform& Place(engine::GameObject& go, engine::Vector2 min, engine::Vector2 max,
                             engine::Vector2 position, engine::Vector2 size) {
  auto& rt = go.ReplaceTransform<engine::RectTransform>();
  rt.anchorMin = min;
  rt.anchorMax = max;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

}  // namespace

void RateDialog::Awake() { engine::SingleInstance<RateDialog>::Adopt(*this); }

RateDialog* RateDialog::Existing(engine::World& world) { return engine::SingleInstance<RateDialog>::Get(world); }

RateDialog& RateDialog::Instance(engine::World& world) {
  if (RateDialog* dialog = Existing(world)) return *dialog;
  auto& dialog = world.CreateGameObject("RateDialog").AddComponent<RateDialog>();
  engine::SingleInstance<RateDialog>::Adopt(dialog);  // also while the world is constructing
  return dialog;
}

bool RateDialog::Flag(engine::World& world, const char* key) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  // Only the exact text "1", as SetFlag writes it, counts as set.
  return store && store->GetString(key) == "1";
}

void RateDialog::SetFlag(engine::World& world, const char* key) {
  auto* store = world.GetSystem<engine::SettingsStore>();
  if (!store) {
    world.GetLog().Warning(std::string("No settings store; the rate dialog cannot keep ") + key);
    return;
  }
  store->SetString(key, "1");
  store->Save();
}

bool RateDialog::IsRated(engine::World& world) { return Flag(world, kRatedKey); }
bool RateDialog::IsRejected(engine::World& world) { return Flag(world, kRejectedKey); }

void RateDialog::Show(const RateDialogTexts& texts) {
  // Noted now because the press on the rate button comes after this call has returned, so Rate has
  // to rely on the stored answer.
  shownByGate_ = ParentalGate::IsPassing(GetWorld());
  // The title, message and buttons are used below without a null check; Build creates them, so it
  // has to come first.
  if (!root_) Build();
  title_->SetText(texts.title);
  message_->SetText(texts.message);
  const std::pair<engine::Button*, const std::string*> buttons[] = {
      {rate_.Get(), &texts.rateButton}, {postpone_.Get(), &texts.postponeButton}, {reject_.Get(), &texts.rejectButton}};
  // Counted before placing, since the first position depends on the number of buttons. One step is
  // 440 + 40 = 480 units: three buttons sit at -480, 0 and 480, two at -240 and 240, and a single
  // one at 0.
  int shown = 0;
  for (auto& [button, caption] : buttons) shown += caption->empty() ? 0 : 1;
  // The buttons that are offered sit side by side, centred under the message.
  float x = -(static_cast<float>(shown) - 1.0f) * (kButtonSize.x + 40.0f) * 0.5f;
  for (auto& [button, caption] : buttons) {
    button->GetGameObject().SetActive(!caption->empty());
    if (caption->empty()) continue;
    // Relies on the Caption text that AddButton creates under each button.
    button->GetGameObject().GetComponentInChildren<engine::Text>(true)->SetText(*caption);
    // The cast holds because Place gave the button a RectTransform. The height stays the 110 units
    // above the panel's bottom edge set in AddButton; only x changes.
    static_cast<engine::RectTransform&>(button->GetTransform()).anchoredPosition = {x, 110.0f};
    x += kButtonSize.x + 40.0f;
  }
  root_->SetActive(true);
}

void RateDialog::Hide() {
  // A passed gate counts for one showing; the next Show has to find a gate passing again.
  shownByGate_ = false;
  if (root_) root_->SetActive(false);
}

bool RateDialog::IsShown() const { return root_ && root_->IsActiveInHierarchy(); }

void RateDialog::Rate() {
  // Has to be read before Hide, which clears shownByGate_ and deactivates the root that IsShown
  // tests.
  const bool gated = IsShown() && shownByGate_;
  Hide();
  SetFlag(GetWorld(), kRatedKey);
  if (!gated) {
    GetLog().Warning("Refusing to open link: " + storeUrl + " (the rate dialog was not opened through the parental gate)",
                     this);
    return;
  }
  if (auto* app = GetWorld().GetSystem<engine::Application>()) app->OpenURL(storeUrl);
}

void RateDialog::Postpone() { Hide(); }

void RateDialog::Reject() {
  Hide();
  SetFlag(GetWorld(), kRejectedKey);
}

void RateDialog::OnDestroy() {
  // The canvas is a separate child object, so removing only this component would otherwise leave
  // it behind.
  if (root_) GetWorld().Destroy(*root_);
}

void RateDialog::Build() {
  engine::World& world = GetWorld();
  engine::GameObject& root = world.CreateGameObject("RateDialogCanvas", &GetGameObject());
  Place(root, {0, 0}, {1, 1}, {}, {});
  auto& canvas = root.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.scaleMode = engine::Canvas::ScaleMode::ScaleWithScreenSize;
  root_ = &root;

  // The backdrop catches every press, so nothing behind the dialog reacts.
  engine::GameObject& backdrop = world.CreateGameObject("Backdrop", &root);
  Place(backdrop, {0, 0}, {1, 1}, {}, {});
  backdrop.AddComponent<engine::Image>().color = kBackdrop;

  // Created after the backdrop, as a later sibling, so that the panel and its buttons lie in front
  // of it.
  engine::GameObject& panel = world.CreateGameObject("Panel", &root);
  Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kPanelSize);
  panel.AddComponent<engine::Image>().color = kPanel;

  title_ = &AddText(panel, "Title", 60);
  // The anchors span the panel's top edge, so the negative width is an inset: 1100 - 80 = 1020
  // units.
  Place(title_->GetGameObject(), {0, 1}, {1, 1}, {0, -80}, {-80, 110});
  message_ = &AddText(panel, "Message", 40);
  Place(message_->GetGameObject(), {0, 0.5f}, {1, 0.5f}, {0, 40}, {-120, 260});

  rate_ = &AddButton(panel, "RateButton");
  // The listeners hold a plain this pointer; OnDestroy destroys the canvas with its buttons, so
  // they are not meant to outlive the dialog.
  rate_->onClick.AddListener([this] { Rate(); });
  postpone_ = &AddButton(panel, "PostponeButton");
  postpone_->onClick.AddListener([this] { Postpone(); });
  reject_ = &AddButton(panel, "RejectButton");
  reject_->onClick.AddListener([this] { Reject(); });
}

engine::Text& RateDialog::AddText(engine::GameObject& parent, const char* name, int fontSize) {
  engine::GameObject& go = GetWorld().CreateGameObject(name, &parent);
  // Fills the parent, which suits button captions; Build places the title and message again with
  // their own rectangles.
  Place(go, {0, 0}, {1, 1}, {}, {});
  auto& text = go.AddComponent<engine::Text>();
  text.font = std::string(TranslationText::kDefaultFont);
  text.fontSize = fontSize;
  text.color = kInk;
  text.alignment = engine::TextAnchor::MiddleCenter;
  // Long translations shrink to fit, down to half the size: the title ranges from 60 to 30, a
  // button caption from 44 to 22.
  text.bestFit = true;
  text.minSize = fontSize / 2;
  text.maxSize = fontSize;
  go.AddComponent<TranslationText>();  // the script's font in every language
  return text;
}

engine::Button& RateDialog::AddButton(engine::GameObject& parent, const char* name) {
  engine::GameObject& go = GetWorld().CreateGameObject(name, &parent);
  Place(go, {0.5f, 0}, {0.5f, 0}, {0, 110}, kButtonSize);
  auto& image = go.AddComponent<engine::Image>();
  image.color = kButton;
  auto& button = go.AddComponent<engine::Button>();
  button.targetGraphic = &image;
  engine::Text& caption = AddText(go, "Caption", 44);
  caption.color = engine::Color::White();
  return button;
}

}  // namespace game
