// The guided intro: the camera sweep through its curve and the bounds, the lens
// hidden for the timeline, the pointer on the lens and on the cup (placed under
// the interface camera through the screen), dropping the lens, the card opening
// and closing (saved only then), a finished intro staying off from the first
// frame, and the intro's first frame coming before the camera's and the
// character's whatever order the scene starts them in.
#include <filesystem>
#include <memory>

#include <unistd.h>

#include "../camera/PlayWorld.h"
#include "engine/data/SettingsStore.h"
#include "game/flow/IntroController.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/interaction/ICardHost.h"
#include "game/interaction/ILens.h"
#include "game/settings/SaveManager.h"

namespace playtest {
namespace {

using game::IntroController;
using game::IntroState;

/// A lens that the test holds and lets go.
class FakeLens : public engine::Component, public game::ILens {
 public:
  bool dragging = false;
  engine::Camera* camera = nullptr;
  void Awake() override { ILens::Register(*this); }
  [[nodiscard]] bool IsDragging() const override { return dragging; }
  [[nodiscard]] engine::Camera* ViewCamera() const override { return camera; }
};

/// A card host whose card the test opens and closes.
class FakeCards : public engine::Component, public game::ICardHost {
 public:
  bool opened = false;
  std::string prepared;
  void Awake() override { ICardHost::Register(*this); }
  void Prepare(const std::string& tab) override { prepared = tab; }
  [[nodiscard]] bool IsOpened() const override { return opened; }
  void Open(const std::string&) override { opened = true; }
  void Close() override { opened = false; }
};

enum class Order { IntroFirst, IntroLast };

/// A playable world with the intro: a path at y -5.5 (so a snap onto it shows), an interface
/// camera at (0, 500) three times the main camera's size holding the lens and the pointer, a cup
/// in the main world, and a settings store in a temporary folder.
struct IntroWorld : PlayWorld {
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("nibblet_intro_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
  engine::SettingsStore& store =
      world.AddSystem<engine::SettingsStore>((folder / "settings.json").string(), world.GetLog());
  engine::Camera* gui = nullptr;
  FakeLens* lens = nullptr;
  FakeCards* cards = nullptr;
  engine::GameObject* pointer = nullptr;
  engine::GameObject* cupObject = nullptr;
  IntroController* intro = nullptr;
  game::GameCamera* gameCamera = nullptr;

  /// Built as a scene load builds: every field set first, then the creation steps in the order
  /// the objects were made, so the first-frame steps are queued in that order too.
  explicit IntroWorld(Order order = Order::IntroFirst, bool finished = false,
                      engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1)) {
    camera->orthographicSize = 2;
    gameCamera = cameraObject->GetComponent<game::GameCamera>();
    game::SaveManager::Instance(world).data.tutorialFinished = finished;
    world.BeginConstruction();
    Link(Node("A", {0, -5.5f, 0}), Node("B", {20, -5.5f, 0}));
    auto& guiObject = world.CreateGameObject("GUI Camera");
    guiObject.GetTransform().SetPosition({0, 500, -10});
    gui = &guiObject.AddComponent<engine::Camera>();
    gui->orthographicSize = 6;
    auto& lensObject = world.CreateGameObject("Lens", &guiObject);
    lensObject.GetTransform().SetLocalPosition({-6, -4, 10});
    lens = &lensObject.AddComponent<FakeLens>();
    lens->camera = gui;
    pointer = &world.CreateGameObject("Pointer", &guiObject);
    pointer->SetActive(false);
    cupObject = &world.CreateGameObject("Cup");
    cupObject->GetTransform().SetPosition({1, -1, 0});
    world.CreateGameObject("CupPicture", cupObject).AddComponent<game::AnimationTrigger>().tab = "cup";
    cards = &world.CreateGameObject("Cards").AddComponent<FakeCards>();
    if (order == Order::IntroFirst) MakeIntro(std::move(curve));
    Mouse({15, -5.5f, 0});
    if (order == Order::IntroLast) MakeIntro(std::move(curve));
    intro->characterMovementController = character;
    world.EndConstruction();
  }
  ~IntroWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  IntroWorld(const IntroWorld&) = delete;
  IntroWorld& operator=(const IntroWorld&) = delete;

  void MakeIntro(engine::AnimationCurve curve) {
    intro = &world.CreateGameObject("Intro").AddComponent<IntroController>();
    intro->cameraTransform = &cameraObject->GetTransform();
    intro->cameraController = cameraController;
    intro->pointer = pointer;
    intro->cup = &cupObject->GetTransform();
    intro->lens = &lens->GetTransform();
    intro->cameraCurve = std::move(curve);
  }
  /// Runs until `seconds` of game time have passed since the first frame, in exact quarter seconds.
  void RunUntil(float seconds) {
    while (world.GetTime().time < seconds) Frame(0.25f);
  }
  [[nodiscard]] bool Saved() const {
    return store.GetString(game::SaveManager::SAVE_DATA).find("<tutorialFinished>true") != std::string::npos;
  }

  static inline int counter = 0;
};

TEST(Intro, SweepsDownThroughTheCurveWithTheLensHiddenThenPointsAtTheLens) {
  IntroWorld w;
  w.Frame(0);  // the first frame: time 0
  EXPECT_EQ(w.intro->GetState(), IntroState::Timeline);
  ExpectNear(w.MousePosition(), IntroController::kCharacterStart);
  EXPECT_FALSE(w.character->IsEnabled());
  EXPECT_FALSE(w.cameraController->IsEnabled());
  struct Case {
    float time, cameraY;
  };
  for (Case c : {Case{0, 34}, Case{1, 25}, Case{2, 16}, Case{4, -2}}) {
    w.RunUntil(c.time);
    ExpectNear(w.CameraPosition(), {0, c.cameraY, -10});
    EXPECT_FALSE(w.lens->GetGameObject().IsActiveSelf()) << c.time;
    EXPECT_FALSE(w.pointer->IsActiveSelf()) << c.time;
    EXPECT_EQ(w.intro->GetState(), IntroState::Timeline) << c.time;
  }
  w.Frame(0.25f);  // just over 4 s: the lens comes back, the pointer follows in the next step
  EXPECT_EQ(w.intro->GetState(), IntroState::LensPointer);
  EXPECT_TRUE(w.lens->GetGameObject().IsActiveSelf());
  w.Frame();
  ASSERT_TRUE(w.pointer->IsActiveSelf());
  ExpectNear(w.pointer->GetTransform().GetPosition(), {-6, 496, 0});  // the lens, same camera
  ExpectNear(w.CameraPosition(), {0, -2, -10});                        // the sweep is over
  EXPECT_FALSE(w.Saved());
}

TEST(Intro, TheSweepIsClampedIntoTheCameraBounds) {
  IntroWorld w;
  // 2 units high half-view (16:9): the camera centre may range over x 3.56..6.44, y -7..8.
  w.Area("Start", {5, 0.5f}, {10, 19}, true);
  w.Frame(0);
  ExpectNear(w.CameraPosition(), {2 * 16.0f / 9.0f, 8, -10}, 1e-3f);
  w.RunUntil(4);
  ExpectNear(w.CameraPosition(), {2 * 16.0f / 9.0f, -2, -10}, 1e-3f);
}

TEST(Intro, ThePointerLeadsFromTheLensToTheCupAndBackUntilACardOpensAndCloses) {
  IntroWorld w;
  w.Frame(0);
  w.RunUntil(4.5f);
  ASSERT_EQ(w.intro->GetState(), IntroState::LensPointer);
  w.lens->dragging = true;
  w.Frame();
  EXPECT_EQ(w.intro->GetState(), IntroState::CupPointer);
  w.Frame();
  // The cup at (1, -1) seen by the main camera at (0, -2), half height 2, under the interface
  // camera at (0, 500), half height 6: three times as far from the centre.
  ExpectNear(w.pointer->GetTransform().GetPosition(), {3, 503, 0}, 1e-3f);
  w.lens->dragging = false;  // dropped over nothing
  w.Frame();
  EXPECT_EQ(w.intro->GetState(), IntroState::LensPointer);
  w.Frame();
  ExpectNear(w.pointer->GetTransform().GetPosition(), {-6, 496, 0});

  w.lens->dragging = true;
  w.Frames(2);
  w.lens->dragging = false;
  w.cards->opened = true;  // released over the cup: the card opens in the same frame
  w.Frame();
  EXPECT_EQ(w.intro->GetState(), IntroState::TabOpened);
  EXPECT_FALSE(w.pointer->IsActiveSelf());
  EXPECT_TRUE(w.character->IsEnabled());
  EXPECT_FALSE(w.cameraController->IsEnabled());
  w.Frame();
  // Its first frame runs now: onto the graph from where the intro put it down.
  ExpectNear(w.MousePosition(), {6.75f, -5.5f, 0});
  EXPECT_FALSE(w.Saved());

  w.cards->opened = false;
  w.Frame();
  EXPECT_EQ(w.intro->GetState(), IntroState::Ended);
  EXPECT_TRUE(w.cameraController->IsEnabled());
  EXPECT_TRUE(w.cameraController->skipEnterTransition);
  EXPECT_TRUE(game::SaveManager::Instance(w.world).data.tutorialFinished);
  EXPECT_TRUE(w.Saved());
  w.Frame();
  // The camera follows the character from here on, without a second enter transition.
  EXPECT_NEAR(w.CameraPosition().x, 6.75f, 1e-4f);
  EXPECT_FALSE(w.gameCamera->IsTransitionPlaying());
}

TEST(Intro, TheCupsCardIsReadAheadWhenTheIntroStartsAndNotWhenItIsFinished) {
  IntroWorld fresh;
  fresh.Frame(0);
  EXPECT_EQ(fresh.cards->prepared, "cup");
  IntroWorld finished(Order::IntroFirst, true);
  finished.Frame(0);
  EXPECT_EQ(finished.cards->prepared, "");
}

TEST(Intro, ACardOpenedWithoutDraggingTheLensStillLetsTheMouseGo) {
  // The gamepad's marker lens opens a card while the pointer still shows the lens.
  IntroWorld w;
  w.Frame(0);
  w.RunUntil(4.5f);
  ASSERT_EQ(w.intro->GetState(), IntroState::LensPointer);
  w.cards->opened = true;
  w.Frame();
  EXPECT_EQ(w.intro->GetState(), IntroState::TabOpened);
  EXPECT_FALSE(w.pointer->IsActiveSelf());
  EXPECT_TRUE(w.character->IsEnabled());
  w.cards->opened = false;
  w.Frame();
  EXPECT_EQ(w.intro->GetState(), IntroState::Ended);
  EXPECT_TRUE(w.Saved());
}

TEST(Intro, AFinishedIntroIsInactiveFromTheFirstFrameAndEverythingElseRunsAsWithout) {
  IntroWorld w(Order::IntroLast, /*finished=*/true);
  w.Frame();
  EXPECT_FALSE(w.intro->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(w.character->HasStarted());
  EXPECT_TRUE(w.cameraController->IsEnabled());
  ExpectNear(w.MousePosition(), {15, -5.5f, 0});
  ExpectNear(w.CameraPosition(), {15, -5.5f, -10});  // the camera's own first frame, this frame
  EXPECT_TRUE(w.gameCamera->IsTransitionPlaying());  // the camera's own enter transition
  EXPECT_TRUE(w.lens->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(w.pointer->IsActiveSelf());
}

TEST(Intro, ItsFirstFrameComesBeforeTheCameraAndTheCharacterInEitherOrder) {
  for (Order order : {Order::IntroFirst, Order::IntroLast}) {
    SCOPED_TRACE(order == Order::IntroFirst ? "intro first" : "intro last");
    IntroWorld w(order);
      w.Frame();
    // Neither has had its first frame: the character was not snapped from where the scene put
    // it, and the camera did not jump to it.
    EXPECT_FALSE(w.character->HasStarted());
    ExpectNear(w.MousePosition(), IntroController::kCharacterStart);
    EXPECT_NEAR(w.CameraPosition().x, 0, 1e-4f);
    // The intro's own enter transition plays, once.
    EXPECT_TRUE(w.gameCamera->IsTransitionPlaying());
  }
}

}  // namespace
}  // namespace playtest
