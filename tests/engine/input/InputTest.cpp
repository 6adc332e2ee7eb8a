// Input, Screen and Application driven through injected events (the path the
// automation driver uses) on the null backend.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/null/NullPlatform.h"

namespace engine {
namespace {

using T = PlatformEventType;

// Members are built in this order and destroyed in reverse. The world and the systems that were
// given &platform are therefore gone before the platform itself is.
struct InputFixture : ::testing::Test {
  NullPlatform platform{PlatformDef{.width = 800, .height = 600}};
  World world{{.logToStderr = false}};
  Screen& screen = world.AddSystem<Screen>(&platform);
  Application& app = world.AddSystem<Application>(world, &platform);
  Input& input = world.AddSystem<Input>(&platform);
  // Tests inject first and then step once, so a query reports the state as of the latest step.
  // Down, Up and touch phases last for a single step, which makes the number of Frame() calls part
  // of what each test checks.
  void Frame() { world.Step(1.0f / 60); }
};

// GetKeyDown and GetKeyUp are edges seen for one frame, while GetKey is the held state between
// them. A second KeyDown with no KeyUp before it changes nothing, so holding a key cannot look
// like repeated presses.
TEST_F(InputFixture, KeysAreDownHeldAndUpOnTheirFrames) {
  input.Inject(PlatformEvent::Key(T::KeyDown, KeyCode::Alpha1));
  Frame();
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Alpha1));
  EXPECT_TRUE(input.GetKey(KeyCode::Alpha1));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Keypad1)) << "keypad and main-row digits are distinct";
  input.Inject(PlatformEvent::Key(T::KeyDown, KeyCode::Alpha1));  // auto-repeat
  Frame();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Alpha1));
  EXPECT_TRUE(input.GetKey(KeyCode::Alpha1));
  // A release and a press of different keys land in the same frame. Both edges must be reported,
  // so one key's event may not overwrite another's.
  input.Inject(PlatformEvent::Key(T::KeyUp, KeyCode::Alpha1));
  input.Inject(PlatformEvent::Key(T::KeyDown, KeyCode::Keypad1));
  Frame();
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Alpha1));
  EXPECT_FALSE(input.GetKey(KeyCode::Alpha1));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Keypad1));
  // A frame with no events at all is what clears the Up edge.
  Frame();
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Alpha1));
}

// A name shared by two keys would fail here, because the lookup can return only one of them.
TEST_F(InputFixture, KeyNamesRoundTripAndBackIsEscape) {
  // Starts at 1, which leaves out value 0, and relies on the key values running without gaps up to
  // Count. A key added without a name of its own is caught by this loop.
  for (int i = 1; i < static_cast<int>(KeyCode::Count); ++i) {
    auto k = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(k)), k) << KeyCodeName(k);
  }
  // Other spellings may lead to a key as well, but only the one KeyCodeName returns has to survive
  // the round trip. An unknown name gives None, so callers must test for it.
  EXPECT_EQ(KeyCodeFromName("kp7"), KeyCode::Keypad7);
  EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
  EXPECT_EQ(KeyCodeFromName("ESCAPE"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("back"), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromName("nonsense"), KeyCode::None);
}

TEST_F(InputFixture, PointerIsBottomLeftAndMouseButtonsComeOnlyFromTheMouse) {
  input.Inject(PlatformEvent::Pointer(T::PointerDown, 100, 50, 0));
  Frame();
  // Platform events count y from the top and Input counts it from the bottom: in a window 600
  // high, y = 50 becomes 600 - 50 = 550.
  EXPECT_EQ(input.MousePosition(), (Vector3{100, 550, 0}));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  input.Inject(PlatformEvent::Pointer(T::PointerUp, 100, 50, 0));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));

  input.Inject(PlatformEvent::Touch(T::TouchDown, 77, 10, 20));
  Frame();
  EXPECT_FALSE(input.GetMouseButtonDown(0)) << "a tap must not also be a click";
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  // A lifted finger stays in the list for one more frame with phase Ended, so game code can react
  // to it. The frame after that drops it.
  input.Inject(PlatformEvent::Touch(T::TouchUp, 77, 30, 40));
  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
  // Touches do move the mouse position even though they press no button. The finger left at (30,
  // 40), and 600 - 40 = 560.
  EXPECT_EQ(input.MousePosition(), (Vector3{30, 560, 0})) << "the last pointer position persists";
}

// Platform touch ids can be any number. Input maps them to small finger ids counted from 0, and a
// finger keeps its id for as long as it is down.
TEST_F(InputFixture, FingersGetSmallIdsAndTheLowestFreeOneIsReused) {
  input.Inject(PlatformEvent::Touch(T::TouchDown, 1001, 10, 10));
  input.Inject(PlatformEvent::Touch(T::TouchDown, 2002, 20, 20));
  Frame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  // The ended touch still fills index 0 in this frame, so the moving finger is read at index 1.
  // Its delta is the change since the last frame: 25 - 20 = 5 in x and nothing in y.
  input.Inject(PlatformEvent::Touch(T::TouchUp, 1001, 10, 10));
  input.Inject(PlatformEvent::Touch(T::TouchMove, 2002, 25, 20));
  Frame();
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).deltaPosition, (Vector2{5, 0}));
  // Finger 1001 has left the list by now, so 2002 shifts to index 0 and the new touch goes to
  // index 1, where it takes the freed finger id 0. Index and fingerId are different things, and
  // code that follows a finger must use the id.
  input.Inject(PlatformEvent::Touch(T::TouchDown, 3003, 30, 30));
  input.Inject(PlatformEvent::Touch(T::TouchMove, 9999, 1, 1));  // never went down: ignored
  Frame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);
  // Finger 2002 sent no event in this frame, which turns Moved into Stationary.
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputFixture, NamedAxesCombineKeysSticksAndHolds) {
  EXPECT_EQ(input.GetAxis("Horizontal"), 0);
  input.Inject(PlatformEvent::Key(T::KeyDown, KeyCode::D));
  Frame();
  EXPECT_EQ(input.GetAxis("Horizontal"), 1);

  // One event object is reused for the whole pad sequence. The id set here carries through to the
  // removal further down, and each Inject sends whatever the fields hold at that moment.
  PlatformEvent pad;
  pad.type = T::GamepadAdded;
  pad.id = 5;
  input.Inject(pad);
  pad.type = T::GamepadAxisMotion;
  // The platform reports a stick pushed up as -1, and the named axis flips the sign so that up
  // reads +1, the same direction as a positive y.
  pad.axis = GamepadAxis::LeftY;
  pad.value = -1;  // stick pushed up
  input.Inject(pad);
  // Inside the dead zone the axis must read exactly 0, not a small remainder, so that a resting
  // stick causes no drift.
  pad.axis = GamepadAxis::RightX;
  pad.value = 0.1f;  // inside the dead zone
  input.Inject(pad);
  pad.axis = GamepadAxis::TriggerRight;
  pad.value = 1;
  input.Inject(pad);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1) << "up is positive";
  EXPECT_EQ(input.GetAxis("Cursor X"), 0);
  EXPECT_FLOAT_EQ(input.GetAxis("Trigger Right"), 1);

  // An injected named axis works like a stick held in place: the value stays through later frames
  // until another event replaces it.
  input.Inject(PlatformEvent::Axis("Cursor X", -0.75f));
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Cursor X"), -0.75f);
  Frame();
  EXPECT_FLOAT_EQ(input.GetAxis("Cursor X"), -0.75f) << "held until changed";

  // No event returns the trigger to 0 before the pad goes, so the removal itself has to clear its
  // axes. Otherwise the trigger would stay at 1 for good.
  pad.type = T::GamepadRemoved;
  input.Inject(pad);
  Frame();
  EXPECT_EQ(input.GetAxis("Trigger Right"), 0);
  // An unknown axis reads 0 and is logged once, however often it is asked for. Game code may read
  // axes every frame, and a line per read would flood the log.
  EXPECT_EQ(input.GetAxis("Nope"), 0);
  EXPECT_EQ(input.GetAxis("Nope"), 0);
  EXPECT_EQ(world.GetLog().CountStartingWith("Input axis not set up: Nope"), 1);
}

// No GamepadAdded comes first for id 3, so a button event from a pad not yet announced must count
// as well.
TEST_F(InputFixture, GamepadButtonsDownAndUp) {
  PlatformEvent e;
  e.type = T::GamepadButtonDown;
  e.id = 3;
  e.button = static_cast<int>(GamepadButton::A);
  input.Inject(e);
  Frame();
  EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::A));
  EXPECT_TRUE(input.GetGamepadButton(GamepadButton::A));
  // Only the type changes and the event still names pad 3. With no GamepadButtonUp sent, the Up
  // edge has to come from the removal.
  e.type = T::GamepadRemoved;
  input.Inject(e);
  Frame();
  EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::A)) << "unplugging releases held buttons";
  EXPECT_FALSE(input.GetGamepadButton(GamepadButton::A));
}

// A window with a zero width or height counts as minimised. Screen then keeps its last real size,
// so layout code is never handed a zero to divide by.
TEST_F(InputFixture, MinimisedWindowKeepsTheLastSize) {
  int changes = 0;
  auto c = screen.screenSizeChanged.AddListener([&](int, int) { ++changes; });
  EXPECT_EQ(screen.Width(), 800);
  input.Inject(PlatformEvent::Resize(0, 0));
  Frame();
  EXPECT_TRUE(screen.IsMinimised());
  EXPECT_EQ(screen.Width(), 800);
  EXPECT_EQ(screen.Height(), 600);
  EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 800, 600}));
  // One zero side is enough to be minimised. The new width of 1024 must not be taken on its own,
  // or the screen would briefly be 1024 by 600, a size the window never had.
  input.Inject(PlatformEvent::Resize(1024, 0));
  Frame();
  EXPECT_EQ(screen.Width(), 800);
  EXPECT_EQ(changes, 0);
  input.Inject(PlatformEvent::Resize(1024, 768));
  Frame();
  EXPECT_FALSE(screen.IsMinimised());
  EXPECT_EQ(screen.Width(), 1024);
  EXPECT_EQ(changes, 1);
}

TEST_F(InputFixture, ResolutionSwitchesAndNativeMode) {
  int w = 0, h = 0;
  auto c = screen.screenSizeChanged.AddListener([&](int a, int b) { w = a; h = b; });
  // The checks below fix the null platform's native size at 1920 by 1080, half of which is 960 by
  // 540. No Frame() follows, so the new size and its notification must both arrive before
  // SetResolution returns.
  Resolution native = screen.NativeResolution();
  screen.SetResolution(native.width / 2, native.height / 2, false);
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, 540);
  EXPECT_FALSE(screen.FullScreen());
  // A size of 0 by 0 asks for the native resolution, and is not read as a minimised window the way
  // a resize event of 0 by 0 is.
  screen.SetResolution(0, 0, true);
  EXPECT_TRUE(screen.FullScreen());
  EXPECT_EQ(screen.Width(), 1920);
  EXPECT_EQ(screen.Orientation(), ScreenOrientation::LandscapeLeft);
}

TEST_F(InputFixture, DeviceOrientationComesFromThePlatformAtStartAndOnEveryChange) {
  EXPECT_EQ(screen.GetDeviceOrientation(), DeviceOrientation::Unknown);
  platform.SetDeviceOrientation(DeviceOrientation::FaceUp);
  EXPECT_EQ(screen.GetDeviceOrientation(), DeviceOrientation::Unknown) << "seen with the frame's events";
  Frame();
  EXPECT_EQ(screen.GetDeviceOrientation(), DeviceOrientation::FaceUp);
  // An injected change takes the same path, after the platform's own events.
  platform.SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  // Two changes reach the same frame and the one handled last wins, so the platform's
  // LandscapeRight is overwritten before anyone can read it.
  input.Inject(PlatformEvent::Orientation(DeviceOrientation::PortraitUpsideDown));
  Frame();
  EXPECT_EQ(screen.GetDeviceOrientation(), DeviceOrientation::PortraitUpsideDown);
  // A screen made later starts from what the platform reports now.
  World other({.logToStderr = false});
  // The result is LandscapeRight, not the injected value: an injected change ends in the Screen
  // that received it and does not alter the platform.
  EXPECT_EQ(other.AddSystem<Screen>(&platform).GetDeviceOrientation(), DeviceOrientation::LandscapeRight);
  // Script names round-trip; unknown spellings are refused.
  for (int i = 0; i <= static_cast<int>(DeviceOrientation::FaceDown); ++i) {
    // The loop relies on the values running without gaps from 0 to FaceDown. An orientation added
    // after FaceDown would go untested until the bound is moved.
    const auto o = static_cast<DeviceOrientation>(i);
    EXPECT_EQ(DeviceOrientationFromName(DeviceOrientationName(o)), o) << DeviceOrientationName(o);
  }
  EXPECT_EQ(DeviceOrientationFromName("landscape-left"), DeviceOrientation::LandscapeLeft);
  // Names must match exactly: a capital letter, a part of a name and an underscore in place of the
  // hyphen are all refused. KeyCodeFromName is looser.
  for (const char* bad : {"", "Portrait", "landscape", "face_up"}) EXPECT_FALSE(DeviceOrientationFromName(bad)) << bad;
}

// The answer is asked of the platform on each call and not kept from start, which is why the
// changes below show without a Frame(). With a null platform it is false.
TEST_F(InputFixture, TouchScreenPresenceIsThePlatformsNotTheTouchesSeen) {
  EXPECT_FALSE(input.TouchScreenPresent());
  input.Inject(PlatformEvent::Touch(T::TouchDown, 1, 10, 10));
  Frame();
  EXPECT_FALSE(input.TouchScreenPresent()) << "an injected touch is not a screen";
  platform.SetTouchScreen(true);
  EXPECT_TRUE(input.TouchScreenPresent()) << "a screen plugged in is seen at once";
  platform.SetTouchScreen(false);
  EXPECT_FALSE(input.TouchScreenPresent());
  EXPECT_FALSE(Input(nullptr).TouchScreenPresent());
}

// All three events are handled in one frame and in order. The second FocusLost changes nothing and
// is not passed on, so listeners see only real changes: false, then true.
TEST_F(InputFixture, FocusAndQuitEvents) {
  std::vector<bool> seen;
  auto c = app.focusChanged.AddListener([&](bool f) { seen.push_back(f); });
  input.Inject(PlatformEvent::Simple(T::FocusLost));
  input.Inject(PlatformEvent::Simple(T::FocusLost));
  input.Inject(PlatformEvent::Simple(T::FocusGained));
  Frame();
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(app.IsQuitRequested());
  input.Inject(PlatformEvent::Simple(T::Quit));
  Frame();
  EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(InputFixture, TargetFrameRateIsTheWorldsAndDefaultsTo60) {
  app.SetTargetFrameRate(30);
  EXPECT_EQ(world.targetFrameRate, 30);
  // Zero does not mean unlimited here: reading the rate back gives the default of 60.
  app.SetTargetFrameRate(0);
  EXPECT_EQ(app.TargetFrameRate(), 60);
}

// The refusal is a fragment to be found in the log line, not the whole line, so a row may give
// only the reason or the link together with it.
struct LinkCase {
  const char* url;
  const char* refusal;  // nullptr: handed to the system
};

TEST_F(InputFixture, OnlyWebAndMailLinksAreHandedToTheSystem) {
  const LinkCase cases[] = {
      {"https://example.org", nullptr},
      {"http://example.org/path?q=1#top", nullptr},
      {"HTTPS://Example.org:8080/", nullptr},
      {"https://user@example.org/", nullptr},
      {"https://[2001:db8::1]:443/x", nullptr},
      {"mailto:parents@example.org", nullptr},
      {"mailto:a@b.c?subject=Hi", nullptr},
      {"", "(empty)"},
      {"example.org", "example.org (no scheme)"},
      {"www.example.org/page", "(no scheme)"},
      {":example.org", "(no scheme)"},
      {"https://", "(no host)"},
      {"https:///path", "(no host)"},
      {"https://:443/", "(no host)"},
      {"https://user@/", "(no host)"},
      {"https:example.org", "(no host (the scheme must be followed by //))"},
      {"https://exa mple.org", "(contains a space or control character)"},
      {"https://example.org:80a/", "(port is not a number)"},
      {"https://-example.org/", "(malformed host)"},
      {"https://exa_mple.org/", "(malformed host)"},
      {"https://[2001:db8::zz]/", "(malformed IPv6 host)"},
      {"https://[2001:db8::1/", "(malformed IPv6 host)"},
      // A control byte is shown escaped, so the link cannot forge a log line of its own.
      {"https://example.org\n[error] forged", "https://example.org\\x0A[error] forged (contains a space"},
      {"ftp://example.org", "(scheme \"ftp\" is not http, https or mailto)"},
      {"file:///etc/passwd", "(scheme \"file\" is not"},
      {"javascript:alert(1)", "(scheme \"javascript\" is not"},
      {"market://details?id=x", "(scheme \"market\" is not"},
      {"mailto:", "(no address)"},
      {"mailto:nobody", "(no address)"},
      {"mailto:@example.org", "(no address)"},
      {"mailto:a@", "(no address)"},
      {"mailto:a@b@c", "(no address)"},
      {"/relative/path", "(no scheme)"},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    // Emptied for each link so that the count below belongs to this link alone. Without it the
    // lines of earlier refusals would add up.
    world.GetLog().ClearRing();
    EXPECT_EQ(app.OpenURL(c.url), c.refusal == nullptr) << c.url;
    int refusals = 0;
    std::string line;
    for (const auto& l : world.GetLog().Lines())
      if (l.text.find("Refusing to open link: ") != std::string::npos) {
        ++refusals;
        line = l.text;
      }
    EXPECT_EQ(refusals, c.refusal ? 1 : 0) << c.url << ": one line per refused link";
    if (c.refusal) {
      EXPECT_NE(line.find(c.refusal), std::string::npos) << line;
    } else {
      expected.push_back(c.url);
    }
  }
  EXPECT_EQ(app.LinksOpened(), expected);
  EXPECT_EQ(platform.Opened(), expected) << "refused links never reach the system";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A windowed backend inside a web page: the page calls each frame, and only its player
// closes it.
class PagePlatform : public NullPlatform {
 public:
  using NullPlatform::NullPlatform;
  // A headless run does not wait either. Saying false here leaves PacedByHost as the reason that
  // no sleep happens.
  [[nodiscard]] bool IsHeadless() const override { return false; }
  [[nodiscard]] bool PacedByHost() const override { return true; }
  [[nodiscard]] bool CanQuit() const override { return false; }
  // Adds up the time instead of sleeping, so a single wait anywhere leaves a total above zero.
  void SleepSeconds(double seconds) override { slept += seconds; }
  double slept = 0;
};

TEST(PageApplication, NeverWaitsForTheFrameAndPlaysOnWhenTheGameQuits) {
  PagePlatform platform{PlatformDef{.width = 800, .height = 600}};
  World world{{.logToStderr = false}};
  Application& app = world.AddSystem<Application>(world, &platform);
  // Several calls, because a first wait has no earlier frame to measure from and could pass
  // without sleeping.
  for (int i = 0; i < 5; ++i) app.WaitForNextFrame();
  EXPECT_EQ(platform.slept, 0) << "a sleep would stall the page";
  app.Quit();
  EXPECT_FALSE(app.IsQuitRequested());
  ASSERT_FALSE(world.GetLog().Lines().empty());
  EXPECT_EQ(world.GetLog().Lines().back().text, "Quit is not available here: the game plays on");
}

}  // namespace
}  // namespace engine
