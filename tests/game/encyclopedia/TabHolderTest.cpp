// Tab holder: registration (the first holder stays, a second logs and goes,
// the next scene's holder registers), then opening and closing cards frame by
// frame — the load wait, `opened` to the end of the closing frame, the sound
// fade, the cursor, the index, cancel and submit, a card that cannot be
// loaded, a second opening, fewer sounds, and a holder destroyed with a card.
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include <cmath>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/flow/AutoFade.h"
#include "game/flow/GameController.h"
#include "tests/game/encyclopedia/TabHolderTestWorld.h"

namespace {

using cardtest::CardWorld;
using game::CursorPointer;
using game::TabHolder;
using State = CursorPointer::State;

TEST(TabHolder, TheFirstHolderStaysAndASecondLogsAndIsRemoved) {
  engine::World world{{.logToStderr = false}};
  EXPECT_FALSE(TabHolder::IsCardOpen(world));  // no holder reads as no card open
  EXPECT_TRUE(TabHolder::SnapshotJson(world).is_null());
  auto& first = world.CreateGameObject("Holder").AddComponent<TabHolder>();
  // The message is logged as soon as the component is added, but the second holder is removed only
  // in the next step, which is why a Ref watches it.
  engine::Ref<TabHolder> second = &world.CreateGameObject("Other").AddComponent<TabHolder>();
  EXPECT_TRUE(world.GetLog().Contains("Destroying other tab holder"));
  world.Step(1.0f / 60);
  EXPECT_FALSE(second);
  EXPECT_EQ(TabHolder::Instance(world), &first);
  // The flag is set directly, without a card. IsCardOpen goes by `opened` alone, and the snapshot
  // keeps the two apart: open, yet with a null "openedTab", just as during a load.
  first.opened = true;
  EXPECT_TRUE(TabHolder::IsCardOpen(world));
  EXPECT_EQ(TabHolder::SnapshotJson(world), nlohmann::json::parse(R"({"opened": true, "openedTab": null})"));
}

TEST(TabHolder, TheNextScenesHolderRegistersAfterTheOldOneIsDestroyed) {
  engine::World world{{.logToStderr = false}};
  auto& old = world.CreateGameObject("Holder").AddComponent<TabHolder>();
  world.Destroy(old.GetGameObject());
  // The step carries out the destruction, so the old holder has given up its place before the next
  // one is added. `old` must not be used from here on.
  world.Step(1.0f / 60);
  auto& next = world.CreateGameObject("Holder").AddComponent<TabHolder>();
  EXPECT_EQ(TabHolder::Instance(world), &next);
  EXPECT_FALSE(world.GetLog().Contains("Destroying other tab holder"));
}

// --- opening and closing, frame by frame -----------------------------------------

/// Calls Close on the holder and presses the background in its Update; notes in LateUpdate
/// whether a card still counted as open. Created before the character, so it updates first.
class CloseAndPress : public engine::Component {
 public:
  TabHolder* holder = nullptr;
  game::CharacterMovementController* character = nullptr;
  // Arms the probe for a single frame: Update acts on it and LateUpdate clears it, so the result
  // in `openInLateUpdate` stays as it was noted until the test reads it.
  bool armed = false;
  bool openInLateUpdate = false;
  void Update() override {
    if (!armed) return;
    // Close comes first and the press second, so the press falls into the part of the frame where
    // the card is already closed but `opened` is still set.
    holder->Close();
    character->Pressed();
  }
  void LateUpdate() override {
    if (armed) openInLateUpdate = TabHolder::IsCardOpen(GetWorld());
    armed = false;
  }
};

TEST(TabHolderOpen, TheCardShowsAfterTheLoadAndACloseInTheSameFrameDoesNothing) {
  CardWorld w;
  TabHolder& holder = w.Holder();
  w.Frame();
  holder.Open("fixture");
  holder.Close();  // nothing to close yet: the card is still loading
  // The routine ran to its load wait inside Open.
  EXPECT_TRUE(w.Logged("Open tab fixture"));
  EXPECT_TRUE(holder.opened);
  EXPECT_TRUE(w.BackdropShown());
  EXPECT_TRUE(w.BackdropBlocks());
  EXPECT_TRUE(w.rotationHint->IsActiveSelf());
  EXPECT_FALSE(holder.openedTab);
  EXPECT_EQ(TabHolder::SnapshotJson(w.world), nlohmann::json::parse(R"({"opened": true, "openedTab": null})"));
  // One frame finishes the load. Everything checked below, from the card itself to the close
  // button and the sound, appears only now, while the backdrop and the hint were there from the
  // call on.
  w.Frame();
  ASSERT_TRUE(holder.openedTab);
  EXPECT_EQ(holder.openedTab->GetTransform().GetParent(), &holder.GetTransform());
  EXPECT_EQ(holder.openedTab->GetTransform().GetLocalPosition(), engine::Vector3{});
  EXPECT_EQ(w.events.GetCurrentSelectedGameObject(), &holder.GetGameObject());
  EXPECT_TRUE(w.closeButton->IsActiveSelf());
  EXPECT_EQ(w.holderSound->clip.Get(), w.openClip.get());
  EXPECT_EQ(TabHolder::SnapshotJson(w.world), nlohmann::json::parse(R"({"opened": true, "openedTab": "fixture"})"));
}

TEST(TabHolderOpen, ClosingKeepsOpenedToTheEndOfTheFrameSoALaterPressIsStillIgnored) {
  CardWorld w;
  auto& probe = w.world.CreateGameObject("Probe").AddComponent<CloseAndPress>();
  TabHolder& holder = w.Holder();
  auto& character = w.Mouse({0, 0, 0});
  probe.holder = &holder;
  probe.character = &character;
  w.Frame();
  holder.Open("fixture");
  w.Frames(2);
  engine::GameObject* card = &holder.openedTab->GetGameObject();
  // Closing clears `openedTab`, so the card is remembered here in a Ref of its own; that is how
  // its destruction can be seen afterwards.
  engine::Ref<engine::GameObject> cardRef = card;
  probe.armed = true;
  w.Frame();
  // Together with the next check this brackets the moment: `opened` was still true in LateUpdate
  // of the closing frame and is false once that frame has ended.
  EXPECT_TRUE(probe.openInLateUpdate);
  EXPECT_FALSE(holder.opened);
  EXPECT_FALSE(cardRef);
  EXPECT_FALSE(holder.openedTab);
  EXPECT_TRUE(character.pressed) << "the press made in the closing frame was handled in it";
  EXPECT_FALSE(w.BackdropShown());
  EXPECT_FALSE(w.rotationHint->IsActiveSelf());
  EXPECT_FALSE(w.closeButton->IsActiveSelf());
  EXPECT_EQ(w.holderSound->clip.Get(), w.closeClip.get());
  w.Frame();
  EXPECT_FALSE(character.pressed);
}

TEST(TabHolderOpen, TheBackdropKeepsCatchingPressesForAMomentAfterItIsHidden) {
  CardWorld w;
  TabHolder& holder = w.Holder();
  w.Frame();
  holder.Open("fixture");
  w.Frames(2);
  holder.Close();
  // Being hidden and letting presses through are separate: the image goes at once, the blocking a
  // moment later.
  EXPECT_FALSE(w.BackdropShown());
  EXPECT_TRUE(w.BackdropBlocks());
  w.Frame();  // 1/60 s later: past the 0.01 s
  EXPECT_FALSE(w.BackdropBlocks());
}

TEST(TabHolderOpen, AnimationSoundsFadeOutWhileACardIsOpenAndBackAfterIt) {
  CardWorld w;
  TabHolder& holder = w.Holder();
  w.Frame();
  EXPECT_FLOAT_EQ(w.Volume(), 0);
  holder.Open("fixture");
  // Volumes are in decibels, from 0 down to -80. The fade takes half a second, so 0.25 s is its
  // middle at -40. One frame moves it by 80 / 30, about 2.7, hence the tolerance of 3.
  w.Run(0.25f);
  EXPECT_NEAR(w.Volume(), -40, 3);
  // In total 0.55 s have now passed, which is beyond the end of the fade, so the value can be
  // compared exactly.
  w.Run(0.3f);
  EXPECT_FLOAT_EQ(w.Volume(), -80);
  holder.Close();
  w.Run(0.25f);
  EXPECT_NEAR(w.Volume(), -40, 3);
  w.Run(0.3f);
  EXPECT_FLOAT_EQ(w.Volume(), 0);
}

TEST(TabHolderOpen, TheDefaultCursorIsDefaultWhileOpenAndComesBackOnClose) {
  CardWorld w;
  TabHolder& holder = w.Holder();
  auto& lens = w.MakeLens();
  w.Frame();
  holder.Open("fixture");
  // The cursor and the lens hover change inside Open, before a frame runs, and Close likewise puts
  // both back within the call.
  EXPECT_EQ(w.cursor->DefaultState(), State::Default);
  EXPECT_EQ(holder.oldDefaultCursor, State::MoveWalk);
  EXPECT_FALSE(lens.hoverActive);
  w.Frames(2);
  holder.Close();
  EXPECT_EQ(w.cursor->DefaultState(), State::MoveWalk);
  EXPECT_TRUE(lens.hoverActive);
}

TEST(TabHolderOpen, TheIndexOpeningClosesTheCardItsClosingDoesNot) {
  CardWorld w;
  game::Index::IndexManager index;
  TabHolder& h = w.Holder(2, &index);
  w.Frame();
  h.Open("fixture");
  w.Frames(2);
  // The event's argument tells whether the index opens or closes; false must leave the card alone.
  index.IndexOpened.Invoke(false);
  EXPECT_TRUE(h.openedTab);
  index.IndexOpened.Invoke(true);
  // The card goes within the Invoke itself, while `opened` follows at the end of the frame as with
  // any other close.
  EXPECT_FALSE(h.openedTab);
  w.Frame();
  EXPECT_FALSE(h.opened);
}

TEST(TabHolderOpen, CancelAndSubmitCloseAShownCardAndEscapeDoesNotAlsoLeaveForTheMenu) {
  struct Case {
    engine::KeyCode key;
    bool withCard;
  };
  // Both keys are tried with and without a card. Of the four cases only escape without a card may
  // start the fade to the menu.
  for (const Case c : {Case{engine::KeyCode::Escape, true}, Case{engine::KeyCode::Return, true},
                       Case{engine::KeyCode::Escape, false}, Case{engine::KeyCode::Return, false}}) {
    SCOPED_TRACE(std::string(c.key == engine::KeyCode::Escape ? "escape" : "return") +
                 (c.withCard ? " with a card" : " without a card"));
    CardWorld w;
    w.world.GetSceneManager().SetBuildList({"menu", "forest"});
    TabHolder& holder = w.Holder();
    w.world.CreateGameObject("GameController").AddComponent<game::GameController>();
    w.Frame();
    if (c.withCard) {
      holder.Open("fixture");
      w.Frames(2);
    }
    w.PressKey(c.key);
    EXPECT_FALSE(holder.openedTab);
    EXPECT_FALSE(holder.opened);
    // Escape without a card is the way back to the menu; with one it only closes the card.
    const bool toMenu = c.key == engine::KeyCode::Escape && !c.withCard;
    EXPECT_EQ(game::AutoFade::Fading(w.world), toMenu);
    // The equality checks both directions: with a card the closing sound must have been set,
    // without one it must not.
    EXPECT_EQ(w.holderSound->clip.Get() == w.closeClip.get(), c.withCard);
  }
}

TEST(TabHolderOpen, ACardThatCannotBeLoadedIsUndoneWithoutTheClosingSound) {
  for (const char* name : {"missing", "notatab"}) {
    SCOPED_TRACE(name);
    CardWorld w;
    TabHolder& holder = w.Holder();
    auto& lens = w.MakeLens();
    w.Frame();
    holder.Open(name);
    // The failure shows up in the frame that would have shown the card. Everything Open had
    // changed before its load wait has to be undone by then.
    w.Frame();
    EXPECT_TRUE(w.Logged(std::string("Cannot load resource Tabs/") + name));
    EXPECT_FALSE(holder.openedTab);
    EXPECT_FALSE(holder.opened) << "cleared at the end of the failing frame";
    EXPECT_FALSE(w.BackdropShown());
    EXPECT_FALSE(w.rotationHint->IsActiveSelf());
    EXPECT_FALSE(w.closeButton->IsActiveSelf());
    EXPECT_TRUE(lens.hoverActive);
    EXPECT_EQ(w.cursor->DefaultState(), State::MoveWalk);
    EXPECT_FALSE(w.holderSound->clip) << "neither sound played";
    // Longer than the half second of a full fade, so the volume must be back at 0 whatever the
    // failed opening had started.
    w.Run(0.6f);
    EXPECT_FLOAT_EQ(w.Volume(), 0);
    // The holder works again.
    holder.Open("fixture");
    w.Frame();
    EXPECT_TRUE(holder.openedTab);
  }
}

TEST(TabHolderOpen, ASecondOpenWhileOneIsOpenIsIgnored) {
  CardWorld w;
  TabHolder& holder = w.Holder();
  w.Frame();
  holder.Open("fixture");
  holder.Open("notatab");  // still loading the first
  w.Frame();
  holder.Open("notatab");  // shown
  w.Frames(2);
  // A single line in the log shows that the refused calls stopped before announcing a card, both
  // during the load and after it.
  EXPECT_EQ(w.world.GetLog().CountStartingWith("Open tab"), 1);
  EXPECT_FALSE(w.Logged("Cannot load resource"));
  EXPECT_EQ(TabHolder::SnapshotJson(w.world)["openedTab"], "fixture");
  // A second opening that got through would have saved the cursor already set to Default, and
  // closing would then restore Default instead of MoveWalk.
  EXPECT_EQ(holder.oldDefaultCursor, State::MoveWalk);
  holder.Close();
  EXPECT_EQ(w.cursor->DefaultState(), State::MoveWalk);
}

TEST(TabHolderOpen, FewerThanTwoSoundsPlayWhatThereIs) {
  for (std::size_t clips : {0u, 1u}) {
    SCOPED_TRACE(clips);
    CardWorld w;
    TabHolder& holder = w.Holder(clips);
    w.Frame();
    holder.Open("fixture");
    w.Frames(2);
    // The first clip is the opening sound and the second the closing one. With one clip only the
    // opening is heard, with none the source stays empty.
    EXPECT_EQ(w.holderSound->clip.Get(), clips > 0 ? w.openClip.get() : nullptr);
    holder.Close();
    w.Frame();
    // With one clip the source still holds the opening sound, since closing leaves it untouched;
    // the close itself completes all the same.
    EXPECT_EQ(w.holderSound->clip.Get(), clips > 0 ? w.openClip.get() : nullptr) << "no closing sound to play";
    EXPECT_FALSE(holder.opened);
  }
}

TEST(TabHolderOpen, AHolderDestroyedWithACardOpenGivesTheSoundsBackAtOnce) {
  // Destroyed mid-fade (the fade toward silence still runs) and after it.
  for (float seconds : {0.1f, 0.6f}) {
    SCOPED_TRACE(seconds);
    CardWorld w;
    TabHolder& holder = w.Holder();
    w.Frame();
    holder.Open("fixture");
    w.Run(seconds);
    // Makes sure there is something to give back: after 0.1 s the fade is about a fifth of the way
    // down, near -16, and after 0.6 s it has reached -80.
    EXPECT_LT(w.Volume(), -1);
    w.world.Destroy(holder.GetGameObject());
    w.Frame();
    // Exactly 0 after one frame, with no fade back.
    EXPECT_FLOAT_EQ(w.Volume(), 0);
    // Waits out a whole fade once more: one that had outlived the holder would pull the volume
    // down again in this time.
    w.Run(0.6f);
    EXPECT_FLOAT_EQ(w.Volume(), 0);
  }
}

}  // namespace

TEST(TabHolderOpen, TheBackdropCoversTheViewThroughATurnAndFollowsAResize) {
  // A 1 x 1 unit picture: sized to a square as wide as the view's diagonal, never many
  // screens large (the software renderer would draw it the slow way every frame).
  CardWorld w;
  TabHolder& holder = w.Holder();
  auto sprite = engine::Sprite::Create(nullptr, {0, 0, 10, 10}, {0.5f, 0.5f}, 10);
  w.backdrop->GetComponent<engine::SpriteRenderer>()->sprite = sprite.get();
  w.backdrop->GetGameObject().GetParent()->GetTransform().SetLocalScale({2, 2, 1});  // a holder grown upright
  w.guiCamera->aspect = 16.0f / 9.0f;
  w.Frame();
  holder.Open("fixture");
  const float diagonal = std::hypot(12.0f * 16.0f / 9.0f, 12.0f);
  EXPECT_NEAR(w.backdrop->GetTransform().GetLossyScale().x, diagonal, 1e-3f);
  EXPECT_NEAR(w.backdrop->GetTransform().GetLossyScale().y, diagonal, 1e-3f);
  w.guiCamera->aspect = 21.0f / 9.0f;
  w.Frame();
  EXPECT_NEAR(w.backdrop->GetTransform().GetLossyScale().x, std::hypot(12.0f * 21.0f / 9.0f, 12.0f), 1e-3f);
}
