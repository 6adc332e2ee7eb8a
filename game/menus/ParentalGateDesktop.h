#pragma once
// ParentalGateDesktop: the keyboard gate screen. It shows a simple arithmetic
// question whose answer is one digit; typing that digit (main row or keypad)
// passes the gate (which closes it), any other digit replaces the question
// and makes the screen ignore digits for two seconds while the new question
// fades in, so mashing digits cannot stumble on the answer. The ten questions
// are ordered so that question i has the answer i.
//
// For a player without a keyboard (a gamepad in the menu) the screen can show
// a row of digit buttons under the question, which answer as the keys do; it
// is shown only while the menu is played by keys or gamepad, so the screen
// looks as it always did to a mouse or touch player. The hint above the
// question says how to answer: on the keyboard, or with the buttons while
// they show.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/SoftAssetRef.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class LocalizedText;
class Text;
}

namespace game {

class ParentalGate;

class ParentalGateDesktop : public engine::Component {
 public:
  /// Shows the current question.
  engine::Ref<engine::Text> equation;
  /// Index of the question shown, which is also its answer.
  int currentEqIndex = 0;
  /// The questions; rovnice[i] has the answer i.
  const std::array<std::string, 10> rovnice{"5-5=?", "8/8=?", "1+1=?", "9/3=?", "2x2=?",
                                            "7-2=?", "2*3=?", "3+4=?", "4x2=?", "3*3=?"};
  /// The face of the digit buttons (a plain disc of colour when none).
  engine::SoftAssetRef<engine::Sprite> digitButtonSprite;
  /// The gate whose pending action a right answer carries out (set by the gate).
  engine::Ref<ParentalGate> gate;
  /// The hint that says how to answer; may be absent.
  engine::Ref<engine::LocalizedText> hint;
  /// The hint's term while the answer is typed, and while the digit buttons show.
  std::string keyboardHintTerm = "MENU/GATE_DESKTOP";
  std::string buttonsHintTerm = "MENU/GATE_BUTTONS";

  /// Seconds a wrong digit makes the screen ignore digits.
  static constexpr double kWrongDigitPause = 2.0;

  /// Shows the screen with a new question (never the one just shown). A pause left from
  /// a wrong digit goes on.
  void activate();
  /// Hides the screen.
  void close();
  /// Reads the digit keys while shown.
  void Update() override;
  /// Answers with `digit` as its key does (nothing while paused or hidden).
  void PressDigit(int digit);
  /// Shows or hides the row of digit buttons (made the first time it is shown) and
  /// turns the hint to match.
  void ShowDigitButtons(bool shown);
  /// The row of digit buttons, once made.
  [[nodiscard]] engine::GameObject* DigitButtons() const { return digits_.Get(); }

  /// Chooses a new question from a draw 0..9: the draw steps past the last pressed number
  /// and the current question (twice), then wraps. `unavoided` tells that it still equals
  /// the last pressed number.
  struct Choice {
    int index = 0;
    bool unavoided = false;
  };
  [[nodiscard]] static Choice ChooseQuestion(int draw, int lastPressed, int current);
  /// Draws a new question with `lastPressed` as the digit to avoid and shows it.
  void generateNewEquation(int lastPressed);
  /// True while digits are ignored after a wrong one.
  [[nodiscard]] bool IsPaused() const { return pauseLeft_ > kPauseSlack; }

 private:
  // Frame times summed over the pause may miss 2 s by a rounding step.
  static constexpr double kPauseSlack = 1e-4;

  void openPromo();
  void ShowQuestion();
  void WrongDigit(int digit);
  /// The question's fade-in over the pause.
  void ShowPause();
  void BuildDigitButtons();

  double pauseLeft_ = 0;
  engine::Ref<engine::GameObject> digits_;
};

}  // namespace game
