/*
 * Runs a ten-digit quiz that stands between a menu request and its action. Key presses found by
 * Update and clicks on the built digit buttons both go through PressDigit, which compares the
 * digit with currentEqIndex, at once the index of the question and its answer. A match hands over
 * to the gate; a miss draws another question and starts pauseLeft_, which blocks both input routes
 * and drives the question's fade. The button row is built on demand, and the hint follows its
 * state.
 */
#include "game/menus/ParentalGateDesktop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/localization/TranslationText.h"
#include "game/menus/ParentalGate.h"

namespace game {

namespace {

// Adding the digit to the code of key 0 relies on both key ranges being consecutive in KeyCode.
bool DigitWentDown(const engine::Input& input, int digit) {
  const auto alpha = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
  const auto keypad = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Keypad0) + digit);
  return input.GetKeyDown(alpha) || input.GetKeyDown(keypad);
}

// The digit row: ten round buttons along the bottom of the board, canvas units.
constexpr float kDigitSize = 76.0f;
constexpr float kDigitGap = 12.0f;
constexpr float kDigitsBottom = 40.0f;
const engine::Color kDigitFace{0.96f, 0.69f, 0.30f, 1.0f};
const engine::Color kDigitInk{0.22f, 0.16f, 0.1f, 1.0f};

engine::RectTransform& Place(engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size) {
  auto& rt = go.ReplaceTransform<engine::RectTransform>();
  rt.anchorMin = rt.anchorMax = anchor;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

}  // namespace

void ParentalGateDesktop::activate() {
  GetLog().Info("[INITIALIZING desktop CrosspromoScreen]", this);
  GetGameObject().SetActive(true);
  // Passing the current index as the pressed digit leaves only one number to avoid, the question
  // shown last.
  generateNewEquation(currentEqIndex);
  ShowPause();
}

void ParentalGateDesktop::close() { GetGameObject().SetActive(false); }

void ParentalGateDesktop::Update() {
  // The countdown runs before the keys are read, so digits already count in the frame that ends
  // the pause. With 3 and 7 pressed in one frame and 7 the answer, 3 is tested first, starts the
  // pause, and 7 is not read.
  pauseLeft_ = std::max(0.0, pauseLeft_ - static_cast<double>(GetWorld().GetTime().deltaTime));
  ShowPause();
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return;
  // A right digit closes the screen, a wrong one pauses: either ends the scan.
  for (int digit = 0; digit <= 9 && !IsPaused() && GetGameObject().IsActiveSelf(); ++digit)
    if (DigitWentDown(*input, digit)) PressDigit(digit);
}

void ParentalGateDesktop::PressDigit(int digit) {
  if (IsPaused() || !GetGameObject().IsActiveInHierarchy()) return;
  if (digit == currentEqIndex)
    openPromo();  // closes the screen
  else
    WrongDigit(digit);
}

// The row is first built only while the screen is active. The hint is chosen from the row's real
// state, not from `shown`, so a request made on a hidden screen without a row keeps the keyboard
// wording.
void ParentalGateDesktop::ShowDigitButtons(bool shown) {
  if (shown && !digits_ && GetGameObject().IsActiveInHierarchy()) BuildDigitButtons();
  if (digits_ && digits_->IsActiveSelf() != shown) digits_->SetActive(shown);
  const bool buttons = digits_ && digits_->IsActiveSelf();
  const std::string& term = buttons ? buttonsHintTerm : keyboardHintTerm;
  if (hint && hint->GetTerm() != term) hint->SetTerm(term);
}

void ParentalGateDesktop::BuildDigitButtons() {
  engine::World& world = GetWorld();
  engine::GameObject* board = equation ? equation->GetGameObject().GetParent() : nullptr;
  engine::GameObject& row = world.CreateGameObject("Digits", board ? board : &GetGameObject());
  // Ten faces and nine gaps make the row 10 * 76 + 9 * 12 = 868 units wide.
  Place(row, {0.5f, 0}, {0, kDigitsBottom + kDigitSize / 2}, {10 * kDigitSize + 9 * kDigitGap, kDigitSize});
  engine::Ref<ParentalGateDesktop> self(this);
  for (int digit = 0; digit <= 9; ++digit) {
    engine::GameObject& go = world.CreateGameObject(std::string("Digit") + std::to_string(digit), &row);
    // Positions count from the row's left edge in steps of 88: digit 0 sits at 38 and digit 9 at
    // 830, half a face short of 868.
    Place(go, {0, 0.5f}, {kDigitSize / 2 + static_cast<float>(digit) * (kDigitSize + kDigitGap), 0},
          {kDigitSize, kDigitSize});
    auto& face = go.AddComponent<engine::Image>();
    face.sprite = digitButtonSprite;
    if (!digitButtonSprite) face.color = kDigitFace;
    auto& button = go.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.onClick.AddListener([self, digit] {
      if (self) self->PressDigit(digit);
    });
    engine::GameObject& label = world.CreateGameObject("Label", &go);
    auto& rt = Place(label, {0, 0}, {}, {});
    // Spreading the anchors over the whole button with a zero sizeDelta makes the label exactly as
    // large as its face.
    rt.anchorMax = {1, 1};
    auto& text = label.AddComponent<engine::Text>();
    text.font = std::string(TranslationText::kDefaultFont);
    text.fontSize = 48;
    text.color = kDigitInk;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    text.SetText(std::to_string(digit));
  }
  digits_ = &row;
}

void ParentalGateDesktop::WrongDigit(int digit) {
  generateNewEquation(digit);
  pauseLeft_ = kWrongDigitPause;
  ShowPause();
}

void ParentalGateDesktop::ShowPause() {
  if (!equation) return;
  // The new question fades in calmly over the pause, eased at both ends; it is fully
  // there the moment digits count again.
  const double t = IsPaused() ? 1.0 - pauseLeft_ / kWrongDigitPause : 1.0;
  // Smoothstep easing: with one second left t is 0.5, eased is 0.5 and the alpha 0.575. The alpha
  // starts at 0.15, so a new question is faintly visible from the start.
  const auto eased = static_cast<float>(t * t * (3.0 - 2.0 * t));
  equation->SetTint({1.0f, 1.0f, 1.0f, 0.15f + 0.85f * eased});
}

ParentalGateDesktop::Choice ParentalGateDesktop::ChooseQuestion(int draw, int lastPressed, int current) {
  // Both steps come before the wrap: a draw of 9 that steps to 10 becomes question 0,
  // even when that is the question just shown.
  int i = draw;
  // Two steps are needed because leaving one number can land on the other: draw 3 with question 3
  // and pressed digit 4 goes to 4, then to 5.
  for (int step = 0; step < 2; ++step)
    if (i == lastPressed || i == current) ++i;
  return {i % 10, i == lastPressed};
}

void ParentalGateDesktop::generateNewEquation(int lastPressed) {
  const int draw = GetRandom().Range(0, 10);
  const Choice choice = ChooseQuestion(draw, lastPressed, currentEqIndex);
  if (choice.unavoided)
    GetLog().Info("zero chyba: " + std::to_string(draw) + ", " + std::to_string(lastPressed) + ", " +
                      std::to_string(choice.index) + ", " + std::to_string(currentEqIndex),
                  this);
  currentEqIndex = choice.index;
  ShowQuestion();
}

void ParentalGateDesktop::ShowQuestion() {
  if (equation) equation->SetText(rovnice[static_cast<std::size_t>(currentEqIndex)]);
}

// The url is logged first because Pass clears it. Passing false skips any social profile, so a
// pending link opens as the plain url.
void ParentalGateDesktop::openPromo() {
  GetLog().Info("[openning promo]: " + (gate ? gate->url : std::string()), this);
  // The keyboard screen honours a pending callback too, so a rate request asked for on a
  // desktop shows the dialog instead of opening whatever link was pending before.
  if (gate)
    gate->Pass(false);
  else
    close();
}

}  // namespace game
