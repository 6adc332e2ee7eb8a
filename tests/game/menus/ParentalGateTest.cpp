// Parental gate: the question choice, the ten questions, digits on both key rows,
// the pause after a wrong digit, digit mashing, the swipe gesture, and what runs
// (or does not) when a screen is passed.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Random.h"

#include "engine/loc/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/menus/MultiFingerSwipeRecognizer.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/ParentalGateDesktop.h"
#include "game/menus/ParentalGateTouch.h"
#include "tests/game/menus/MenuFixture.h"

namespace {

using game::ParentalGateDesktop;
using menutest::MenuTest;

// A draw equal to the pressed digit or to the current question moves on by one, at most once for
// each of them, and only then does 10 become 0. For {3, 3, 4} the draw goes 3, 4, 5. As the wrap
// comes last, the resulting 0 is not compared again.
TEST(ParentalGateQuestion, AvoidanceStepsComeBeforeTheWrap) {
  struct Case {
    int draw, lastPressed, current, index;
    bool unavoided;
  };
  const Case cases[] = {
      {9, 9, 0, 0, false},  // 9 steps to 10: question 0, even though it is the one just shown
      {9, 8, 9, 0, false},  // the current question steps to 10 as well
      {8, 8, 9, 0, false},  // two steps: 8 -> 9 (pressed) -> 10 (current)
      {3, 3, 4, 5, false},  // pressed, then current
      {4, 3, 4, 5, false},  // current, then no more
      {2, 7, 5, 2, false},  // nothing to avoid
      {0, 0, 0, 1, false},  // pressed and current are one: a single step
  };
  for (const Case& c : cases) {
    const auto choice = ParentalGateDesktop::ChooseQuestion(c.draw, c.lastPressed, c.current);
    EXPECT_EQ(choice.index, c.index) << c.draw << " " << c.lastPressed << " " << c.current;
    EXPECT_EQ(choice.unavoided, c.unavoided);
  }
  // Without a wrap the result always differs from both the current question and the press.
  for (int draw = 0; draw < 10; ++draw)
    for (int pressed = 0; pressed < 10; ++pressed)
      for (int current = 0; current < 10; ++current) {
        const auto choice = ParentalGateDesktop::ChooseQuestion(draw, pressed, current);
        // Only draws of 8 or 9 can reach 10, as there are at most two steps; a draw of 7 ends at 9
        // at the latest. So a 0 from a higher draw came from the wrap, and it may equal the
        // question or the press.
        if (choice.index == 0 && draw > 7) continue;  // wrapped
        EXPECT_NE(choice.index, current);
        EXPECT_NE(choice.index, pressed);
      }
}

/// Evaluates "a?b=?" with one-digit operands.
int Answer(const std::string& q) {
  // Reads fixed positions, so the string must hold at least three characters and both operands
  // must be single digits. The caller asserts the length first.
  const int a = q[0] - '0', b = q[2] - '0';
  switch (q[1]) {
    case '+': return a + b;
    case '-': return a - b;
    case '*': case 'x': return a * b;
    // Only a division without remainder counts. -100 lies outside 0 to 9, so a bad question can
    // never match its index.
    case '/': return b != 0 && a % b == 0 ? a / b : -100;
  }
  return -100;
}

TEST(ParentalGateQuestion, QuestionAtEachIndexHasThatAnswer) {
  // Created without a world: the test only reads its table of questions.
  ParentalGateDesktop screen;
  std::string signs;
  for (int i = 0; i < 10; ++i) {
    const std::string& q = screen.rovnice[static_cast<std::size_t>(i)];
    // The position in the table is the digit that answers the question, which is why the tests
    // below type currentEqIndex. The length is asserted because the checks after it index into the
    // string.
    ASSERT_EQ(q.size(), 5u) << q;
    EXPECT_EQ(q.substr(3), "=?");
    EXPECT_EQ(Answer(q), i) << q;
    signs += q[1];
  }
  // Both ways of writing a multiplication have to occur, as well as the other three signs.
  for (char sign : std::string("+-*x/")) EXPECT_NE(signs.find(sign), std::string::npos) << sign;
}

// Builds a touch screen with its swipe recognizer, a keyboard screen with its equation, and the
// gate that chooses between them. A test asks with a link or a callback, then answers through
// keys, buttons or a swipe and looks at the links the application recorded.
class GateTest : public MenuTest {
 protected:
  game::ParentalGate* gate = nullptr;
  ParentalGateDesktop* desktop = nullptr;
  game::ParentalGateTouch* touch = nullptr;
  game::MultiFingerSwipeRecognizer* recognizer = nullptr;
  engine::Text* equation = nullptr;

  GateTest() {
    auto& touchGo = world.CreateGameObject("TouchGate");
    touch = &touchGo.AddComponent<game::ParentalGateTouch>();
    recognizer = &world.CreateGameObject("Swipe", &touchGo).AddComponent<game::MultiFingerSwipeRecognizer>();
    touch->swipeRecognizer = recognizer;
    // The link between the gesture and the gate: a recognised swipe passes the touch screen as a
    // right digit does the keyboard one.
    recognizer->onSwipe().AddListener([this] { touch->openPromo(); });
    auto& desktopGo = world.CreateGameObject("DesktopGate");
    desktop = &desktopGo.AddComponent<ParentalGateDesktop>();
    equation = &world.CreateGameObject("Equation", &desktopGo).AddComponent<engine::Text>();
    desktop->equation = equation;
    // The gate is built last with its references set, as a scene file would.
    world.BeginConstruction();
    auto& gateGo = world.CreateGameObject("Gate");
    gate = &gateGo.AddComponent<game::ParentalGate>();
    gate->crosspromoScreenTouch = touch;
    gate->crosspromoScreenDesktop = desktop;
    // Components start with the gate's two screens already assigned; the frame after it completes
    // their start, and both screens are hidden from then on.
    world.EndConstruction();
    Frame();
  }

  // The ten key codes of each row follow one another, so adding d to the zero key gives the
  // digit's key. d must be 0 to 9.
  static engine::KeyCode Digit(int d, bool keypad = false) {
    return static_cast<engine::KeyCode>(static_cast<int>(keypad ? engine::KeyCode::Keypad0 : engine::KeyCode::Alpha0) + d);
  }
  /// Types the answer of the question shown.
  void Answer() { Key(Digit(desktop->currentEqIndex)); }
  /// Lets the pause after a wrong digit run out.
  void PauseOut() { Frames(121); }
  // The next digit after the answer, with 9 going round to 0, so it can never be right. It takes
  // two frames, and those already count towards the pause.
  void WrongDigit(bool keypad) {
    const int wrong = (desktop->currentEqIndex + 1) % 10;
    const auto base = keypad ? engine::KeyCode::Keypad0 : engine::KeyCode::Alpha0;
    Key(static_cast<engine::KeyCode>(static_cast<int>(base) + wrong));
  }
};

TEST_F(GateTest, ScreensStartHiddenAndNoLinkOpensBeforeTheRightAnswer) {
  EXPECT_FALSE(gate->IsShown());
  gate->ShowParentalGate("https://news.test/en", "none");
  EXPECT_TRUE(desktop->GetGameObject().IsActiveSelf()) << "no touch screen: the keyboard screen";
  EXPECT_FALSE(touch->GetGameObject().IsActiveSelf());
  EXPECT_EQ(equation->GetText(), desktop->rovnice[static_cast<std::size_t>(desktop->currentEqIndex)]);
  EXPECT_TRUE(Logged("[INITIALIZING desktop CrosspromoScreen]"));
  const int before = desktop->currentEqIndex;
  WrongDigit(false);
  EXPECT_TRUE(app.LinksOpened().empty());
  // This holds for each draw. The pressed digit is the answer plus one, and a wrap can only return
  // to the question shown if that was 0 and the pressed digit 8 or 9, which cannot happen here.
  EXPECT_NE(desktop->currentEqIndex, before);
  EXPECT_TRUE(gate->IsShown()) << "a wrong digit only replaces the question";
  // Two seconds are 120 frames of 1/60 s, plus one to be past the end. Without this wait the right
  // digit would be ignored.
  PauseOut();
  Answer();
  EXPECT_EQ(app.LinksOpened(), (std::vector<std::string>{"https://news.test/en"}));
  EXPECT_TRUE(Logged("[openning promo]: https://news.test/en"));
}

// Passing must use up the request: link, profile and callback go back to their empty state, so a
// later right answer has nothing left to run.
TEST_F(GateTest, RightAnswerClosesTheScreenAndClearsTheAction) {
  gate->ShowParentalGate("https://news.test/en", "none");
  const int answer = desktop->currentEqIndex;
  Answer();
  EXPECT_FALSE(gate->IsShown());
  EXPECT_TRUE(gate->url.empty());
  EXPECT_EQ(gate->facebookProfile, "none");
  EXPECT_FALSE(gate->callbackAction);
  // The same digit again, with the screen hidden and even when a screen is shown again
  // by hand: nothing is pending, so nothing opens.
  Key(Digit(answer));
  // Shows the screen without a request, going round the gate, and puts the old question back so
  // that the digit typed next is certainly right.
  desktop->activate();
  desktop->currentEqIndex = answer;
  Key(Digit(answer));
  EXPECT_EQ(app.LinksOpened().size(), 1u);
  EXPECT_FALSE(gate->IsShown());
  int runs = 0;
  gate->ShowParentalGate([&] { ++runs; });
  gate->Pass(false);
  // The second pass finds the callback already gone; the counter would otherwise reach 2.
  gate->Pass(false);
  EXPECT_EQ(runs, 1) << "a callback runs once per request";
}

TEST_F(GateTest, WrongDigitIgnoresDigitsForTwoSecondsWhileTheQuestionFadesIn) {
  // Frames after the wrong digit at which the right one is typed (1/60 s each).
  struct Case {
    int frame;
    bool passes;
  };
  for (const Case c : {Case{119, false}, Case{120, true}}) {
    gate->ShowParentalGate("https://news.test/en", "none");
    // The record of opened links keeps growing over both cases, so each one compares with its own
    // starting count.
    const std::size_t opened = app.LinksOpened().size();
    const int wrong = (desktop->currentEqIndex + 1) % 10;
    // Keys are sent by hand here, as the Key helper would use up two frames and the exact frame
    // could not be chosen. The frame that follows is frame 0 of the pause.
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyDown, Digit(wrong)));
    Frame();
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyUp, Digit(wrong)));
    const int question = desktop->currentEqIndex;
    EXPECT_TRUE(desktop->IsPaused());
    float alpha = equation->GetTint().a;
    EXPECT_LT(alpha, 0.3f) << "the new question starts faint";
    // Runs one frame fewer than the case asks for, so the right digit lands exactly in frame 119
    // or 120.
    for (int f = 1; f < c.frame; ++f) {
      Frame();
      EXPECT_GE(equation->GetTint().a, alpha) << "and only grows";
      alpha = equation->GetTint().a;
    }
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyDown, Digit(question)));
    Frame();
    input.Inject(engine::PlatformEvent::Key(engine::PlatformEventType::KeyUp, Digit(question)));
    Frame();
    EXPECT_EQ(app.LinksOpened().size(), opened + (c.passes ? 1 : 0)) << c.frame;
    EXPECT_EQ(gate->IsShown(), !c.passes) << c.frame;
    if (c.passes) continue;
    EXPECT_EQ(desktop->currentEqIndex, question) << "an ignored digit leaves the question";
    // The ignored digit came in frame 119 and the release took one more frame, so the pause ends
    // on time at 120. Had the digit restarted it, the question would still be faint.
    EXPECT_FALSE(desktop->IsPaused()) << "and does not lengthen the pause";
    EXPECT_FLOAT_EQ(equation->GetTint().a, 1.0f);
    Answer();
    EXPECT_FALSE(gate->IsShown());
  }
  // Closing and asking again does not cut the pause short.
  gate->ShowParentalGate("https://news.test/en", "none");
  WrongDigit(false);
  gate->Close();
  // Longer than the whole pause, but the screen is hidden meanwhile: the time only runs while the
  // question can be seen, so the wait is still there afterwards.
  Frames(200);
  gate->ShowParentalGate("https://news.test/en", "none");
  EXPECT_TRUE(desktop->IsPaused());
  EXPECT_LT(equation->GetTint().a, 0.3f);
}

TEST_F(GateTest, MashingDigitsRarelyPassesAndNeverOpensALinkTwicePerPass) {
  // A child at the keyboard: 300 random digits, one every two frames, and the link's
  // button pressed again whenever the screen has closed.
  engine::Random keys(2024);
  int opened = 0, requests = 0;
  for (int press = 0; press < 300; ++press) {
    if (!gate->IsShown()) {
      gate->ShowParentalGate("https://news.test/en", "none");
      ++requests;
    }
    const std::size_t before = app.LinksOpened().size();
    // The upper bound is excluded, so the digits are 0 to 9, with the keypad used about half the
    // time.
    Key(Digit(keys.Range(0, 10), keys.Range(0, 2) == 1));
    const auto now = app.LinksOpened().size();
    EXPECT_LE(now - before, 1u);
    if (now > before) {
      EXPECT_FALSE(gate->IsShown()) << "a pass closes the screen";
    }
    opened += static_cast<int>(now - before);
  }
  EXPECT_EQ(static_cast<int>(app.LinksOpened().size()), opened);
  // One request more than links: the last one is still waiting for its answer when the loop ends.
  EXPECT_EQ(requests, opened + 1) << "each link needed its own request";
  std::printf("digit mashing: %d links in 300 presses (%d requests)\n", opened, requests);
  RecordProperty("linksIn300Presses", opened);
  // 300 presses of two frames are 600 frames, or 10 s. A wrong digit blocks the next 2 s, which
  // leaves about five tries with one chance in ten each, so more than 3 links would mean that the
  // pause does not hold.
  EXPECT_LE(opened, 3) << "about 5 digits count in 10 s of mashing";
}

TEST_F(GateTest, DigitButtonsAnswerAsTheKeysDoAndShareTheirPause) {
  gate->ShowParentalGate("https://news.test/en", "none");
  EXPECT_EQ(desktop->DigitButtons(), nullptr) << "made only when first shown";
  desktop->ShowDigitButtons(true);
  engine::GameObject* row = desktop->DigitButtons();
  ASSERT_NE(row, nullptr);
  const std::vector<engine::Button*> buttons = row->GetComponentsInChildren<engine::Button>();
  // Asserted because the helper below uses the digit as an index: the buttons are expected in the
  // order 0 to 9.
  ASSERT_EQ(buttons.size(), 10u);
  auto press = [&](int digit) { buttons[static_cast<std::size_t>(digit)]->Press(); };
  const int question = desktop->currentEqIndex;
  press((question + 1) % 10);
  EXPECT_NE(desktop->currentEqIndex, question);
  EXPECT_TRUE(desktop->IsPaused());
  // The right answer to the new question, given at once: the pause started by a button must hold
  // for buttons too.
  press(desktop->currentEqIndex);
  EXPECT_TRUE(gate->IsShown()) << "the right button is ignored during the pause, as its key is";
  PauseOut();
  press(desktop->currentEqIndex);
  EXPECT_EQ(app.LinksOpened(), (std::vector<std::string>{"https://news.test/en"}));
  EXPECT_FALSE(gate->IsShown());
  // The row is only switched off, not destroyed, so the pointer taken above can still be used.
  desktop->ShowDigitButtons(false);
  EXPECT_FALSE(row->IsActiveSelf());
}

// The hint names the way the answer is given: the keyboard, or the buttons while they show.
TEST_F(GateTest, HintFollowsTheDigitButtons) {
  // Placed under the keyboard screen, which is hidden at this point, so the first request for
  // buttons comes too early and must leave the hint as it is.
  engine::GameObject& hintGo = world.CreateGameObject("Hint", &desktop->GetGameObject());
  hintGo.AddComponent<engine::Text>();
  auto& hint = hintGo.AddComponent<engine::LocalizedText>();
  hint.SetTerm(desktop->keyboardHintTerm);
  desktop->hint = &hint;
  desktop->ShowDigitButtons(true);
  EXPECT_EQ(hint.GetTerm(), desktop->keyboardHintTerm) << "no buttons while the screen is hidden";
  gate->ShowParentalGate("https://news.test/en", "none");
  // Asked for again, as the request made while hidden was not remembered.
  desktop->ShowDigitButtons(true);
  EXPECT_EQ(hint.GetTerm(), desktop->buttonsHintTerm);
  desktop->ShowDigitButtons(false);
  EXPECT_EQ(hint.GetTerm(), desktop->keyboardHintTerm);
  desktop->ShowDigitButtons(true);
  EXPECT_EQ(hint.GetTerm(), desktop->buttonsHintTerm) << "shown again";
}

TEST_F(GateTest, KeypadDigitsWorkLikeTheMainRow) {
  gate->ShowParentalGate("https://news.test/en", "none");
  WrongDigit(true);
  EXPECT_TRUE(app.LinksOpened().empty());
  PauseOut();
  Key(Digit(desktop->currentEqIndex, true));
  EXPECT_EQ(app.LinksOpened().size(), 1u);
}

// A request that was closed without an answer leaves its link behind unless the next one clears
// it. The test goes both ways, a callback after a link and a link after a callback, and only the
// latest may run.
TEST_F(GateTest, RateRequestOnTheKeyboardScreenRunsItsCallbackNeverAStaleLink) {
  gate->ShowParentalGate("https://news.test/en", "none");
  gate->Close();
  int rated = 0;
  gate->ShowParentalGate([&] { ++rated; });
  Answer();
  EXPECT_EQ(rated, 1);
  EXPECT_TRUE(app.LinksOpened().empty());
  // A link request afterwards replaces the callback.
  gate->ShowParentalGate("https://news.test/cs", "none");
  Answer();
  EXPECT_EQ(rated, 1);
  EXPECT_EQ(app.LinksOpened(), (std::vector<std::string>{"https://news.test/cs"}));
}

TEST_F(GateTest, UnopenableLinksAreRefusedAfterTheGate) {
  // The single x is what the language table holds where a language has no link. The others are an
  // empty link, a path without a scheme and a scheme that is not for web pages. The gate still
  // asks its question and the refusal comes only when the link is opened.
  for (const char* link : {"x", "", "books/page", "ftp://books.test/"}) {
    gate->ShowParentalGate(link, "none");
    Answer();
  }
  EXPECT_TRUE(app.LinksOpened().empty());
  EXPECT_TRUE(Logged("Refusing to open link: "));
}

TEST_F(GateTest, AnAttachedTouchScreenSelectsTheTouchScreenNotATouchSeen) {
  // A touch on a machine without a touch screen (a trackpad) keeps the keyboard question.
  input.Inject(engine::PlatformEvent::Touch(engine::PlatformEventType::TouchDown, 7, 100, 100));
  Frame();
  input.Inject(engine::PlatformEvent::Touch(engine::PlatformEventType::TouchUp, 7, 100, 100));
  Frames(2);
  struct Case {
    bool screenAttached, touchShown;
  };
  // Switches there and back, so a choice made once and then kept would fail in the second or third
  // case. The gate has to look at each request.
  for (const Case c : {Case{false, false}, Case{true, true}, Case{false, false}}) {
    platform.SetTouchScreen(c.screenAttached);
    EXPECT_EQ(gate->TouchDevicePresent(), c.screenAttached);
    gate->ShowParentalGate("https://news.test/en", "none");
    EXPECT_EQ(touch->GetGameObject().IsActiveSelf(), c.touchShown) << c.screenAttached;
    EXPECT_EQ(desktop->GetGameObject().IsActiveSelf(), !c.touchShown) << c.screenAttached;
    gate->Close();
  }
}

// --- the touch screen and the swipe ----------------------------------------

class SwipeTest : public GateTest {
 protected:
  // The simulated fingers, kept between calls so that each remembers where it was pressed. Tests
  // clear the list before a new gesture, as the ids are used again.
  std::vector<engine::PointerEventData> fingers;
  int swipes = 0;

  // Runs after the base has built the gate, so the touch screen is attached before the request
  // that chooses a screen. The counter is a second listener beside the one that passes the gate.
  SwipeTest() {
    platform.SetTouchScreen(true);
    gate->ShowParentalGate("https://news.test/en", "none");
    recognizer->onSwipe().AddListener([this] { ++swipes; });
  }
  void Down(int id, engine::Vector2 at) {
    engine::PointerEventData e;
    e.pointerId = id;
    e.position = e.pressPosition = at;
    fingers.push_back(e);
    recognizer->OnPointerDown(fingers.back());
  }
  // The reference holds until the next finger is added, which may move the list. An unknown id
  // throws, so a slip in a test shows at once.
  engine::PointerEventData& Finger(int id) {
    for (auto& f : fingers)
      if (f.pointerId == id) return f;
    throw std::runtime_error("no finger");
  }
  // The distance is measured from where the finger was pressed, not from its last place: a drag by
  // -400 after one by -300 moves it 100 further.
  void Drag(int id, engine::Vector2 by) {
    auto& f = Finger(id);
    f.position = f.pressPosition + by;
    recognizer->OnDrag(f);
  }
  void Up(int id) { recognizer->OnPointerUp(Finger(id)); }
  /// `count` fingers down, then each dragged by `by`.
  void Swipe(int count, engine::Vector2 by) {
    // All fingers are down before the first one moves, so a fourth finger is known by the time
    // three have travelled far enough.
    for (int i = 0; i < count; ++i) Down(i, {300.0f + 100.0f * static_cast<float>(i), 600.0f});
    for (int i = 0; i < count; ++i) Drag(i, by);
  }
};

TEST_F(SwipeTest, TouchScreenNeedsAThirdOfTheViewHeight) {
  EXPECT_TRUE(touch->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(desktop->GetGameObject().IsActiveSelf());
  // The fixture's screen is 720 high, so the least travel is 240 pixels.
  EXPECT_FLOAT_EQ(recognizer->minSwipeLength, 720.0f / 3.0f);
  EXPECT_TRUE(Logged("[INITIALIZING Parental Gate]"));
}

TEST_F(SwipeTest, OnlyThreeFingersDownwardFarEnoughPass) {
  struct Case {
    const char* what;
    int fingers;
    engine::Vector2 by;
    int swipes;
  };
  // Downward is negative y. With a limit of 240, a travel of 250 passes and 200 does not. In the
  // slanted case only the downward 250 counts and the 300 sideways does no harm, whereas 600
  // sideways alone gives nothing.
  const Case cases[] = {
      {"three down", 3, {0, -250}, 1},   {"three down, short", 3, {0, -200}, 0},
      {"two down", 2, {0, -600}, 0},     {"four down", 4, {0, -600}, 0},
      {"three up", 3, {0, 600}, 0},      {"three sideways", 3, {600, 0}, 0},
      {"three slanted", 3, {300, -250}, 1},
  };
  for (const Case& c : cases) {
    // Clears the fingers and the fired state of the case before; they were never lifted, so they
    // would otherwise still count.
    recognizer->Activate();
    fingers.clear();
    swipes = 0;
    Swipe(c.fingers, c.by);
    EXPECT_EQ(swipes, c.swipes) << c.what;
    EXPECT_EQ(recognizer->contactFingers, c.fingers) << c.what;
    // Only three fingers are tracked, but all are counted: four fingers give 4 contacts and 3
    // slots, and that difference keeps them from passing.
    EXPECT_EQ(recognizer->fingerNum, std::min(c.fingers, 3)) << c.what;
  }
}

TEST_F(SwipeTest, UpwardSwipeGivesNegativeDistances) {
  Swipe(3, {0, 400});
  for (float d : recognizer->fingerDistances) EXPECT_FLOAT_EQ(d, -400.0f);
  // A finger that has not moved has no direction to measure, and the result must be 0 rather than
  // not a number.
  EXPECT_FLOAT_EQ(game::MultiFingerSwipeRecognizer::DistanceAlong({0, -1}, {0, 0}), 0.0f);
}

// The swipe fires when the third finger passes the limit. Dragging on keeps the condition true,
// yet neither a second swipe nor a second link may follow.
TEST_F(SwipeTest, SwipeFiresOncePerGestureAndPassesTheGate) {
  Swipe(3, {0, -300});
  Drag(1, {0, -400});
  Drag(2, {0, -500});
  EXPECT_EQ(swipes, 1);
  EXPECT_EQ(app.LinksOpened(), (std::vector<std::string>{"https://news.test/en"}));
  // Every finger lifts: the next gesture counts again.
  for (int id : {0, 1, 2}) Up(id);
  EXPECT_EQ(recognizer->contactFingers, 0);
  fingers.clear();
  Swipe(3, {0, -300});
  EXPECT_EQ(swipes, 2);
}

TEST_F(SwipeTest, LiftingAFingerFreesItsOwnSlot) {
  Down(0, {300, 600});
  Down(1, {400, 600});
  Down(2, {500, 600});
  Drag(2, {0, -300});
  Up(0);  // not the most recent finger
  EXPECT_EQ(recognizer->fingerNum, 2);
  // The fingers behind the freed slot move up and -1 marks the empty one. The distances have to
  // move with them, or finger 2 would take over the travel of finger 1.
  EXPECT_EQ(recognizer->fingerIndexes, (std::vector<int>{1, 2, -1}));
  EXPECT_FLOAT_EQ(recognizer->fingerDistances[1], 300.0f) << "finger 2 keeps its travel";
  Down(5, {300, 600});
  EXPECT_EQ(recognizer->fingerIndexes, (std::vector<int>{1, 2, 5}));
  EXPECT_FLOAT_EQ(recognizer->fingerDistances[2], 0.0f) << "a new finger starts from nothing";
  // Fingers 1 and 5 now join finger 2 beyond the limit. The further drag of finger 2 must not add
  // a second swipe.
  for (int id : {1, 5}) Drag(id, {0, -300});
  Drag(2, {0, -310});
  EXPECT_EQ(swipes, 1);
}

// Two fingers travel far enough but are too few, so the request is still open when the gate
// closes, and closing must not count as passing.
TEST_F(SwipeTest, EscapeStyleCloseWithoutPassingDoesNothingElse) {
  Swipe(2, {0, -500});
  gate->Close();
  EXPECT_FALSE(gate->IsShown());
  EXPECT_TRUE(app.LinksOpened().empty());
}

TEST_F(SwipeTest, ActivatingAgainReArmsTheGesture) {
  Swipe(3, {0, -300});
  EXPECT_EQ(swipes, 1);
  gate->Close();
  gate->ShowParentalGate("https://news.test/en", "none");
  // The three fingers were never lifted, so this 0 comes from showing the screen again. Left over
  // contacts would make the next gesture one of six fingers.
  EXPECT_EQ(recognizer->contactFingers, 0);
  fingers.clear();
  Swipe(3, {0, -300});
  EXPECT_EQ(swipes, 2);
}

}  // namespace
