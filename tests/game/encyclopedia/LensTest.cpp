// Lens: one per scene; picked up it follows the pointer in its own camera's
// world, shows the marks and raises the character's "lupa"; let go it opens
// the card of the nearest trigger above the collider under its centre (seen
// through the main camera, on its layers only) and goes back to rest. It cannot
// be picked up while a card is open, and its hover leaves the cursor alone then.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/data/SettingsStore.h"
#include "game/encyclopedia/LensMarker.h"
#include "game/encyclopedia/MouseLensState.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/settings/LensModeSetting.h"
#include "tests/game/encyclopedia/TabHolderTestWorld.h"

namespace {

using cardtest::CardWorld;
using engine::Vector2;
using engine::Vector3;
using game::Lens;

/// A tap object at `p` with a 1 x 1 collider on `layer`, naming card `tab`.
game::AnimationTrigger& TapObject(CardWorld& w, const std::string& name, Vector2 p, const std::string& tab,
                                  int layer = 0) {
  // The collider is centred on `p` and reaches half a unit each way, so an object at (1, 0) covers
  // x from 0.5 to 1.5. Layer 0 is one the lens looks at; the table below passes 3 to place an owl
  // beyond its reach.
  auto& go = w.world.CreateGameObject(name);
  go.layer = layer;
  go.GetTransform().SetPosition(p);
  go.AddComponent<engine::BoxCollider2D>().size = {1, 1};
  auto& trigger = go.AddComponent<game::AnimationTrigger>();
  trigger.tab = tab;
  return trigger;
}

/// Screen point (pixels, origin bottom left) where `camera` shows world point `p`.
Vector2 ScreenOf(const engine::Camera& camera, Vector3 p) { return camera.WorldToScreenPoint(p).XY(); }

// Platform events measure y from the top and `screen` from the bottom, so y is flipped here: in a
// window 720 high, 100 from the bottom is sent as 620. Run a frame after injecting, or the lens
// has not yet heard of the event.
void Pointer(CardWorld& w, engine::PlatformEventType type, Vector2 screen) {
  w.input.Inject(engine::PlatformEvent::Pointer(type, screen.x, static_cast<float>(w.screen.Height()) - screen.y));
}

TEST(Lens, ASecondLensLogsAndIsRemoved) {
  CardWorld w;
  Lens& first = w.MakeLens();
  // Held as a Ref because this lens is about to be destroyed: the Ref reads false once its object
  // is gone, where a plain reference would dangle.
  engine::Ref<Lens> second = &w.MakeLens({0, 0, 10});
  EXPECT_TRUE(w.Logged("Destroying other Lens"));
  // The log line is there as soon as the second lens is added, but the test counts on its removal
  // only after a frame has run.
  w.Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(Lens::Instance(w.world), &first);
}

TEST(Lens, ReleasedOpensTheCardOfTheNearestTriggerUnderItsCentre) {
  struct Case {
    const char* what;
    std::function<void(CardWorld&)> build;  ///< what lies at world point (1, 0)
    const char* opens;                      ///< the card opened; nullptr: none
  };
  const Case cases[] = {
      {"a tap object with a card", [](CardWorld& w) { TapObject(w, "Owl", {1, 0}, "fixture"); }, "fixture"},
      {"a tap object without a card", [](CardWorld& w) { TapObject(w, "Stone", {1, 0}, ""); }, nullptr},
      {"a limb of a tap object",
       [](CardWorld& w) {
         // The limb's collider belongs to the hedgehog; the group above has a card of its own.
         auto& group = w.world.CreateGameObject("Group");
         // A card different from the hedgehog's. If the search went on past the nearest trigger to
         // the topmost one, the log would name this card and the check for "fixture" would fail.
         group.AddComponent<game::AnimationTrigger>().tab = "notatab";
         auto& body = w.world.CreateGameObject("Hedgehog", &group);
         body.AddComponent<game::AnimationTrigger>().tab = "fixture";
         auto& limb = w.world.CreateGameObject("Paw", &body);
         // Group and body stay at the origin, so this local position is also the world position
         // the pointer is sent to.
         limb.GetTransform().SetPosition({1, 0, 0});
         limb.AddComponent<engine::BoxCollider2D>().size = {1, 1};
       },
       "fixture"},
      {"nothing", [](CardWorld&) {}, nullptr},
      {"a collider without a trigger",
       [](CardWorld& w) {
         auto& go = w.world.CreateGameObject("Rock");
         go.GetTransform().SetPosition({1, 0, 0});
         go.AddComponent<engine::BoxCollider2D>().size = {1, 1};
       },
       nullptr},
      {"a tap object outside the lens's layers",
       [](CardWorld& w) { TapObject(w, "Owl", {1, 0}, "fixture", 3); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own world: there is one lens to a scene, and a log line or open card left
    // by an earlier case would blur the checks of the next.
    CardWorld w;
    w.Holder();
    auto& character = w.Mouse({-3, 0, 0});
    Lens& lens = w.MakeLens();
    c.build(w);
    w.Frame();
    const Vector3 rest = lens.GetTransform().GetLocalPosition();
    // Pressed and UnPressed are called directly here, so this table tests what a release finds and
    // not how a press reaches the lens. The event system has its own test below.
    lens.Pressed();
    EXPECT_TRUE(lens.dragging);
    EXPECT_TRUE(character.GetAnimator()->GetBool("lupa"));
    w.PointAt({1, 0});
    // The lens follows the pointer in a frame. Without this one it would be released at its rest
    // place and look for a trigger there.
    w.Frame();
    lens.UnPressed();
    EXPECT_FALSE(lens.dragging);
    EXPECT_EQ(lens.GetTransform().GetLocalPosition(), rest);
    EXPECT_TRUE(lens.animator->IsEnabled());
    EXPECT_FALSE(character.GetAnimator()->GetBool("lupa"));
    EXPECT_FALSE(character.GetAnimator()->GetBool("lupaOpened"));
    // `opened` is already set inside UnPressed, before the card itself is loaded. The name in the
    // snapshot appears only once the card exists, which is why that check waits for another frame.
    EXPECT_EQ(w.holder->opened, c.opens != nullptr);
    if (c.opens) {
      EXPECT_TRUE(w.Logged(std::string("Open tab ") + c.opens));
    }
    w.Frame();
    EXPECT_EQ(game::TabHolder::SnapshotJson(w.world)["openedTab"],
              c.opens ? nlohmann::json(c.opens) : nlohmann::json(nullptr));
  }
}

TEST(Lens, WhileACardIsOpenItCannotBePickedUpAndItsReleaseOpensNothing) {
  CardWorld w;
  w.Holder();
  auto& character = w.Mouse({-3, 0, 0});
  Lens& lens = w.MakeLens();
  auto& marker = w.world.CreateGameObject("Mark");
  marker.AddComponent<engine::SpriteRenderer>();
  marker.AddComponent<game::LensMarker>();
  // Names another card than the one already open, so a log line for it could only come from the
  // release.
  TapObject(w, "Owl", {1, 0}, "notatab");
  w.Frame();
  w.holder->Open("fixture");
  // Open returns while the card is still loading; these frames let it appear, so the press meets a
  // card that is really shown.
  w.Frames(2);
  const Vector3 rest = lens.GetTransform().GetPosition();
  lens.Pressed();
  EXPECT_FALSE(lens.dragging);
  EXPECT_FALSE(lens.GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_FALSE(character.GetAnimator()->GetBool("lupa"));
  EXPECT_FALSE(marker.GetComponent<engine::Renderer>()->IsEnabled());
  EXPECT_TRUE(lens.animator->IsEnabled());
  // Moving the pointer and running a frame shows that the refused press left nothing following it.
  // The position is compared exactly, since the lens must not have moved at all.
  w.PointAt({1, 0});
  w.Frame();
  EXPECT_EQ(lens.GetTransform().GetPosition(), rest);
  // A release can arrive although the press before it was refused, so UnPressed has to cope with a
  // lens that is not being dragged.
  lens.UnPressed();
  EXPECT_FALSE(w.Logged("Open tab notatab"));
  EXPECT_EQ(Lens::SnapshotJson(w.world), nlohmann::json::parse(R"({"dragging": false, "markersShown": false})"));
}

TEST(Lens, PressedDraggedAndReleasedThroughTheEventSystem) {
  CardWorld w;
  w.Holder();
  Lens& lens = w.MakeLens();
  TapObject(w, "Owl", {1, 0}, "fixture");
  w.Frame();
  const Vector3 rest = lens.GetTransform().GetPosition();
  // The lens is seen by the GUI camera and the owl by the main camera. Each is turned into pixels
  // through its own camera, because pixels are the only space the two share.
  Vector2 at = ScreenOf(*w.guiCamera, rest);
  // The move comes before the press so that the pointer is already over the lens when the button
  // goes down.
  Pointer(w, engine::PlatformEventType::PointerMove, at);
  Pointer(w, engine::PlatformEventType::PointerDown, at);
  w.Frame();
  ASSERT_TRUE(lens.dragging);
  EXPECT_TRUE(lens.GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_FALSE(lens.animator->IsEnabled());
  EXPECT_EQ(Lens::SnapshotJson(w.world), nlohmann::json::parse(R"({"dragging": true, "markersShown": true})"));
  const Vector2 target = ScreenOf(*w.camera, {1, 0, 0});
  // Ten equal moves with a frame after each, like a real drag: step 5 is halfway and step 10 lands
  // exactly on the target.
  for (int i = 1; i <= 10; ++i) {
    Pointer(w, engine::PlatformEventType::PointerMove, at + (target - at) * (static_cast<float>(i) / 10));
    w.Frame();
  }
  // The lens stands in its camera's world, 10 units in front of it, under the pointer.
  const Vector3 held = lens.GetTransform().GetPosition();
  // The third component is the distance from the camera, not a world z, so the expected point is
  // found from the target pixel and the drag depth alone.
  const Vector3 expected = w.guiCamera->ScreenToWorldPoint({target.x, target.y, Lens::kDragDepth});
  playtest::ExpectNear(held, expected, 1e-3f);
  EXPECT_NEAR(held.z, 0, 1e-4f);
  Pointer(w, engine::PlatformEventType::PointerUp, target);
  w.Frame();
  EXPECT_FALSE(lens.dragging);
  playtest::ExpectNear(lens.GetTransform().GetPosition(), rest);
  EXPECT_TRUE(w.Logged("Open tab fixture"));
}

TEST(Lens, SetToTapOneTapPicksItUpAndTheNextAnywhereSetsItDownThere) {
  CardWorld w;
  w.world.AddSystem<engine::SettingsStore>((w.folder.path / "prefs.json").string(), w.world.GetLog())
      .SetString(game::LensModeSetting::kKey, game::LensModeSetting::kTap);
  w.Holder();
  Lens& lens = w.MakeLens();
  // Moves the glass's middle away from the lens's own origin. Following the pointer with the
  // origin instead would then miss the half pixel tolerance below.
  lens.center->GetTransform().SetLocalPosition({0.8f, 0.8f, 0});
  TapObject(w, "Owl", {1, 0}, "fixture");
  w.Frame();
  const Vector3 rest = lens.GetTransform().GetPosition();
  const Vector2 grip = ScreenOf(*w.guiCamera, rest);
  Pointer(w, engine::PlatformEventType::PointerMove, grip);
  Pointer(w, engine::PlatformEventType::PointerDown, grip);
  w.Frame();
  // This release belongs to the tap that picked the lens up. In drag mode it would put the lens
  // down; here it must leave it held.
  Pointer(w, engine::PlatformEventType::PointerUp, grip);
  w.Frame();
  ASSERT_TRUE(lens.dragging) << "stays up without a held button";
  EXPECT_TRUE(lens.IsHeldByTap());
  EXPECT_FALSE(lens.animator->IsEnabled());
  EXPECT_EQ(Lens::SnapshotJson(w.world)["markersShown"], true);
  // It follows the pointer with its glass's middle under it.
  const Vector2 elsewhere = grip + Vector2{200, 150};
  // The pointer goes 200 right and 150 up, 250 pixels in all, with no button held.
  Pointer(w, engine::PlatformEventType::PointerMove, elsewhere);
  w.Frame();
  playtest::ExpectNear(Vector3(ScreenOf(*w.guiCamera, lens.center->GetTransform().GetPosition())), Vector3(elsewhere), 0.5f);
  // A tap straight on the owl, far from where the lens is, sets it down there and opens the card.
  const Vector2 owl = ScreenOf(*w.camera, {1, 0, 0});
  // Move and press go into the same frame, with none between for the lens to catch up. It must
  // therefore be set down where the press is, not where it last stood.
  Pointer(w, engine::PlatformEventType::PointerMove, owl);
  Pointer(w, engine::PlatformEventType::PointerDown, owl);
  w.Frame();
  // The card opens on the press itself; the button is still down at this point.
  EXPECT_TRUE(w.Logged("Open tab fixture"));
  EXPECT_FALSE(lens.dragging);
  EXPECT_FALSE(lens.IsHeldByTap());
  playtest::ExpectNear(lens.GetTransform().GetPosition(), rest);
  // The end of the tap that set the lens down must not pick it up again.
  Pointer(w, engine::PlatformEventType::PointerUp, owl);
  w.Frame();
  EXPECT_FALSE(lens.dragging);
  EXPECT_EQ(lens.GetComponent<engine::CircleCollider2D>()->radius, 0.5f) << "its press area is its own again";
}

TEST(Lens, PutBackOnlyPutsDownALensHeldByATap) {
  CardWorld w;
  // No mode is stored yet, so the first half of the test runs with the default, dragging.
  auto& store = w.world.AddSystem<engine::SettingsStore>((w.folder.path / "prefs.json").string(), w.world.GetLog());
  Lens& lens = w.MakeLens();
  w.Frame();
  const Vector3 rest = lens.GetTransform().GetPosition();
  engine::PointerEventData press;
  lens.OnPointerDown(press);
  // The result tells the caller whether the lens made use of the key. False leaves Escape free for
  // something else, and the drag goes on.
  EXPECT_FALSE(lens.PutBack()) << "dragged, Escape is not the lens's";
  EXPECT_TRUE(lens.dragging);
  lens.OnPointerUp(press);
  // The mode changes while the lens is already in the world, so it has to be read at use and not
  // remembered from the lens's creation.
  store.SetString(game::LensModeSetting::kKey, game::LensModeSetting::kTap);
  lens.OnPointerDown(press);
  lens.OnPointerUp(press);
  // Moved away by hand, so that being back at rest afterwards shows a real return and not a lens
  // that never left.
  lens.GetTransform().SetPosition({2, 502, 0});
  ASSERT_TRUE(lens.PutBack());
  EXPECT_FALSE(lens.dragging);
  EXPECT_EQ(Lens::SnapshotJson(w.world)["markersShown"], false);
  EXPECT_TRUE(lens.animator->IsEnabled());
  playtest::ExpectNear(lens.GetTransform().GetPosition(), rest);
  EXPECT_FALSE(lens.PutBack());
}

TEST(Lens, OnlyTheMarkersActiveAtItsStartAreShownWhileItIsHeld) {
  CardWorld w;
  auto& shown = w.world.CreateGameObject("Mark");
  shown.AddComponent<engine::SpriteRenderer>();
  shown.AddComponent<game::LensMarker>();
  auto& late = w.world.CreateGameObject("LateMark");
  // Inactive before the lens starts, so the lens does not collect this mark. Its renderer is
  // switched off by hand below, because no lens will hide it.
  late.SetActive(false);
  late.AddComponent<engine::SpriteRenderer>().SetEnabled(false);
  late.AddComponent<game::LensMarker>();
  Lens& lens = w.MakeLens();
  w.Frame();
  ASSERT_EQ(lens.lensMarkers.size(), 1u);
  EXPECT_FALSE(shown.GetComponent<engine::Renderer>()->IsEnabled());
  // Active now, but too late: the list was made at the start. Its renderer staying off through the
  // press shows that the lens does not search again.
  late.SetActive(true);
  lens.Pressed();
  EXPECT_TRUE(shown.GetComponent<engine::Renderer>()->IsEnabled());
  EXPECT_FALSE(late.GetComponent<engine::Renderer>()->IsEnabled());
  lens.UnPressed();
  EXPECT_FALSE(shown.GetComponent<engine::Renderer>()->IsEnabled());
}

TEST(Lens, HoverShowsTheLensCursorUnlessACardIsOpen) {
  using State = game::CursorPointer::State;
  for (bool hoverActive : {true, false}) {
    SCOPED_TRACE(hoverActive);
    CardWorld w;
    Lens& lens = w.MakeLens();
    w.Frame();
    // Set directly in place of opening a card: the tab holder clears this flag when it opens one
    // and sets it again on closing.
    lens.hoverActive = hoverActive;
    engine::PointerEventData pointer;
    lens.OnPointerEnter(pointer);
    EXPECT_EQ(w.cursor->currentState, hoverActive ? State::LensHover : State::MoveWalk);
    lens.OnPointerExit(pointer);
    EXPECT_EQ(w.cursor->currentState, State::MoveWalk);
  }
}

TEST(Lens, TheMouseHoldsUpItsMagnifierWhileTheLensIsHeld) {
  // The character's real state machine: "lupa" raises the magnifier, the holding state's
  // MouseLensState sets "lupaOpened", a walk lowers it and stopping holds it again at once.
  engine::World world{{.logToStderr = false}};
  auto& registry = world.AddSystem<engine::TypeRegistry>();
  game::RegisterAllTypes(registry);
  auto& resources = world.AddSystem<engine::Resources>(
      world, registry, std::vector<std::string>{NIBBLET_SOURCE_DIR "/content/Resources"});
  engine::AnimatorSystem::Ensure(world);
  auto& animator = world.CreateGameObject("Mouse").AddComponent<engine::Animator>();
  animator.controller = resources.Load<engine::AnimatorController>("Animations/Mouse/Mouse");
  ASSERT_TRUE(animator.controller);
  // Steps in sixtieths of a second: 0.1 s is 6 steps and 0.5 s is 30.
  auto run = [&](float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) world.Step(1.0f / 60);
  };
  auto state = [&](const char* name) { return animator.GetCurrentAnimatorStateInfo(0).IsName(name); };
  run(0.1f);
  // The pair a pick-up starts from: the magnifier is wanted but not yet up. The second flag has to
  // become true through the state machine, not through this test.
  animator.SetBool(Lens::kLupa, true);
  animator.SetBool(Lens::kLupaOpened, false);
  run(0.1f);
  EXPECT_TRUE(state("LensUp"));
  EXPECT_FALSE(animator.GetBool(Lens::kLupaOpened));
  run(0.5f);
  EXPECT_TRUE(state("LensHold"));
  EXPECT_TRUE(animator.GetBool(Lens::kLupaOpened));
  animator.SetFloat("speed", 1);
  animator.SetFloat("xSpeed", 1);
  run(0.1f);
  EXPECT_TRUE(state("Walk"));
  // "lupaOpened" is still true from the first raise, which is what lets the walk end in LensHold
  // directly instead of passing through LensUp again.
  animator.SetFloat("speed", 0);
  run(0.1f);
  EXPECT_TRUE(state("LensHold")) << "still held: no second raise after the walk";
  // Both flags are cleared together, as after a release; a leftover "lupaOpened" would claim a
  // magnifier that is no longer held up.
  animator.SetBool(Lens::kLupa, false);
  animator.SetBool(Lens::kLupaOpened, false);
  run(0.5f);
  EXPECT_TRUE(state("Idle"));
  EXPECT_FALSE(world.GetLog().Contains("does not exist"));
}

TEST(Lens, WithoutALensTheSnapshotIsNull) {
  CardWorld w;
  // Null tells a scene without a lens apart from a lens at rest, which gives an object with both
  // flags false.
  EXPECT_TRUE(Lens::SnapshotJson(w.world).is_null());
}

}  // namespace
