#include "game/menus/ParentalGateDesktop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/menus/ParentalGate.h"

namespace game {

namespace {

bool DigitWentDown(const engine::Input& input, int digit) {
  const auto alpha = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
  const auto keypad = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Keypad0) + digit);
  return input.GetKeyDown(alpha) || input.GetKeyDown(keypad);
}

}  // namespace

void ParentalGateDesktop::activate() {
  GetLog().Info("[INITIALIZING desktop CrosspromoScreen]", this);
  GetGameObject().SetActive(true);
  generateNewEquation(currentEqIndex);
  ShowPause();
}

void ParentalGateDesktop::close() { GetGameObject().SetActive(false); }

void ParentalGateDesktop::Update() {
  pauseLeft_ = std::max(0.0, pauseLeft_ - static_cast<double>(GetWorld().GetTime().deltaTime));
  ShowPause();
  auto* input = GetWorld().GetSystem<engine::Input>();
  if (!input) return;
  for (int digit = 0; digit <= 9 && !IsPaused(); ++digit) {
    if (!DigitWentDown(*input, digit)) continue;
    if (digit == currentEqIndex) {
      openPromo();  // closes the screen
      return;
    }
    WrongDigit(digit);
  }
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
  const auto eased = static_cast<float>(t * t * (3.0 - 2.0 * t));
  equation->SetTint({1.0f, 1.0f, 1.0f, 0.15f + 0.85f * eased});
}

ParentalGateDesktop::Choice ParentalGateDesktop::ChooseQuestion(int draw, int lastPressed, int current) {
  // Both steps come before the wrap: a draw of 9 that steps to 10 becomes question 0,
  // even when that is the question just shown.
  int i = draw;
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
