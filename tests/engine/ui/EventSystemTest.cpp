// Event routing: the front-most receiver, handlers up the parent chain,
// canvas groups, drags, releases to the press receiver, hover exits for
// objects that go away, cancel / submit to the selected object, multi-touch.
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Drives small UI scenes with scripted mouse, touch and button input, then compares the exact
// order of handler calls with an expected list. The scenes are built from canvases and images
// whose handlers append lines such as "down Front" to a shared log. Take() hands over the log and
// empties it, so an expectation covers only what happened since the previous Take(). The order of
// steps therefore matters: a leftover entry or a missing Frame() would shift the next comparison.
// A few tests skip the log and query the event system or the canvas groups directly.
class Routing : public UiTest {};

/// Destroys its target in its Update when armed (a destruction requested during the updates).
class DestroyInUpdate : public Component {
 public:
  Ref<GameObject> target;
  void Update() override {
    if (target) Destroy(*target);
    // Clearing the target makes this a single request, although Update runs again in the next
    // frame.
    target = nullptr;
  }
};

TEST_F(Routing, ThePressGoesToTheFrontMostElementOnly) {
  GameObject& canvas = MakeCanvas("Canvas");
  MakeImage("Back", canvas, {0, 0, 200, 200});
  MakeImage("Front", canvas, {50, 50, 200, 200});  // later sibling: drawn on top
  MouseDown({100, 100});
  MouseUp({100, 100});
  EXPECT_EQ(Take(), (Log{"enter Front", "down Front", "up Front", "click Front"}));
  MouseDown({20, 20});  // only Back is there
  // The hover change is reported before the press: at (20, 20) the pointer has left Front, which
  // starts at (50, 50), so exit and enter come ahead of the down.
  EXPECT_EQ(Take(), (Log{"exit Front", "enter Back", "down Back"}));
}

TEST_F(Routing, AHigherSortingOrderCanvasIsInFrontWhateverTheCreationOrder) {
  // Top is made first, so being created later cannot explain why it wins; only its order 5 against
  // 0 can.
  GameObject& top = MakeCanvas("Top", 5);
  GameObject& bottom = MakeCanvas("Bottom", 0);
  MakeImage("OnTop", top, {0, 0, 100, 100});
  MakeImage("Below", bottom, {0, 0, 100, 100});
  MouseDown({10, 10});
  EXPECT_EQ(Take(), (Log{"enter OnTop", "down OnTop"}));
}

TEST_F(Routing, TheNearestParentWithAHandlerReceivesAndEnterGoesUpTheChain) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& card = MakeImage("Card", canvas, {0, 0, 400, 400});
  // The false leaves Left and Right without a handler of their own, so what hits them is passed up
  // to Card.
  MakeImage("Left", card, {0, 0, 100, 100}, false);
  MakeImage("Right", card, {200, 0, 100, 100}, false);
  MouseMove({10, 10});
  MouseMove({210, 10});  // from one child to its sibling: the parent stays hovered
  MouseDown({210, 10});
  MouseUp({210, 10});
  // One enter covers both moves because Card is the parent of both children. Press and release
  // both resolve to Card, which is what makes the click.
  EXPECT_EQ(Take(), (Log{"enter Card", "down Card", "up Card", "click Card"}));
}

TEST_F(Routing, CanvasGroupsBlockRaycastsOrInteraction) {
  GameObject& canvas = MakeCanvas("Canvas");
  MakeImage("Behind", canvas, {0, 0, 200, 200});
  // Panel has no handler but covers the same 200 x 200 area as Behind and is drawn over it, so it
  // can catch a press without logging anything.
  GameObject& panel = MakeImage("Panel", canvas, {0, 0, 200, 200}, false);
  MakeImage("Button", panel, {0, 0, 100, 100});
  auto& group = panel.AddComponent<CanvasGroup>();

  // The flag also covers Button, a child of Panel, so the press at (10, 10) passes both and
  // reaches Behind.
  group.blocksRaycasts = false;  // the panel is transparent to the pointer
  MouseDown({10, 10});
  MouseUp({10, 10});
  EXPECT_EQ(Take(), (Log{"enter Behind", "down Behind", "up Behind", "click Behind"}));

  group.blocksRaycasts = true;
  group.interactable = false;  // the panel catches the press but nothing in it reacts
  MouseDown({10, 10});
  MouseUp({10, 10});
  // Panel's subtree stops the ray again, so Behind loses its hover. Button gets neither enter nor
  // down while the group is not interactable.
  EXPECT_EQ(Take(), (Log{"exit Behind"}));

  group.interactable = true;
  MouseMove({12, 12});
  MouseDown({10, 10});
  // Only the down is expected. The pointer was already over Button while the group was off, and
  // switching the group on brings no late enter.
  EXPECT_EQ(Take(), (Log{"down Button"}));
}

TEST_F(Routing, ADisabledGroupDoesNotCountAndNestedGroupsCombine) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& outer = MakeImage("Outer", canvas, {0, 0, 200, 200}, false);
  GameObject& inner = MakeImage("Inner", outer, {0, 0, 200, 200}, false);
  GameObject& leaf = MakeImage("Leaf", inner, {0, 0, 100, 100}, false);
  auto& a = outer.AddComponent<CanvasGroup>();
  auto& b = inner.AddComponent<CanvasGroup>();
  a.alpha = 0.5f;
  b.alpha = 0.5f;
  a.interactable = false;
  // Alphas multiply along the parent chain, 0.5 * 0.5 = 0.25, and one group that is not
  // interactable is enough to switch the leaf off. Neither group clears blocksRaycasts, so that
  // stays true.
  auto e = CanvasGroup::EffectOn(leaf);
  EXPECT_FLOAT_EQ(e.alpha, 0.25f);
  EXPECT_FALSE(e.interactable);
  EXPECT_TRUE(e.blocksRaycasts);
  // The walk up now ends at Inner, so Outer's alpha and its interactable = false no longer count.
  b.ignoreParentGroups = true;
  e = CanvasGroup::EffectOn(leaf);
  EXPECT_FLOAT_EQ(e.alpha, 0.5f);
  EXPECT_TRUE(e.interactable);
  // A disabled group loses its ignoreParentGroups along with its alpha, so Outer applies again.
  // The alpha is 0.5 before and after; the change of interactable is what tells the two cases
  // apart.
  b.SetEnabled(false);
  e = CanvasGroup::EffectOn(leaf);
  EXPECT_FLOAT_EQ(e.alpha, 0.5f);
  EXPECT_FALSE(e.interactable);
  EXPECT_FLOAT_EQ(leaf.GetComponent<Image>()->GetDrawColor().a, 0.5f);
}

TEST_F(Routing, DragBeginsPastTheThresholdAndEndsAtRelease) {
  GameObject& canvas = MakeCanvas("Canvas");
  MakeImage("Handle", canvas, {0, 0, 100, 100});
  MouseDown({10, 10});
  MouseMove({15, 10});  // 5 px: below the threshold
  // This point is 30 px from the press, so the drag starts here, and the same move gives both the
  // begin and the first drag.
  MouseMove({40, 10});
  MouseMove({60, 10});
  MouseMove({60, 10});  // no movement, no drag event
  MouseUp({60, 10});
  // The click still comes after a drag because the pointer is released over the object it pressed.
  // It sits between up and end.
  EXPECT_EQ(Take(), (Log{"enter Handle", "down Handle", "begin Handle", "drag Handle", "drag Handle", "up Handle",
                         "click Handle", "end Handle"}));
  // Pointer -1 is the mouse. Its data outlives the release, so the press position can still be
  // read while dragging is already false.
  const PointerEventData* ed = events.GetPointer(-1);
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(ed->pressPosition, Vector2(10, 10));
  EXPECT_FALSE(ed->dragging);
}

TEST_F(Routing, TheReleaseGoesToThePressReceiverWhereverThePointerIs) {
  GameObject& canvas = MakeCanvas("Canvas");
  MakeImage("A", canvas, {0, 0, 100, 100});
  MakeImage("B", canvas, {500, 0, 100, 100});
  MouseDown({10, 10});
  MouseMove({510, 10});
  MouseUp({510, 10});
  // The hover follows the pointer to B, but the drag and the release stay with A. There is no
  // click, since the pointer is no longer over A when released, and B gets no up.
  EXPECT_EQ(Take(), (Log{"enter A", "down A", "exit A", "enter B", "begin A", "drag A", "up A", "end A"}));
}

TEST_F(Routing, CancelAndSubmitGoToTheSelectedObjectOnly) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& holder = MakeImage("Holder", canvas, {0, 0, 100, 100});
  GameObject& child = world.CreateGameObject("Child", &holder);
  MakeImage("Other", canvas, {500, 0, 100, 100});
  input->cancel = true;
  Frame();  // nothing selected: nobody
  EXPECT_TRUE(Take().empty());
  events.SetSelectedGameObject(&holder);
  MouseDown({510, 10});  // a press elsewhere keeps the selection
  MouseUp({510, 10});
  Take();
  input->cancel = true;
  input->submit = true;
  Frame();
  // Submit is delivered before cancel, although cancel was set first.
  EXPECT_EQ(Take(), (Log{"submit Holder", "cancel Holder"}));
  events.SetSelectedGameObject(&child);  // no handler of its own: its parent answers
  // Submit is not set again and is not expected again, so the flag from the earlier frame does not
  // carry over.
  input->cancel = true;
  Frame();
  EXPECT_EQ(Take(), (Log{"cancel Holder"}));
  // Letting the parent answer does not move the selection to it.
  EXPECT_EQ(events.GetCurrentSelectedGameObject(), &child);
}

TEST_F(Routing, AHoveredObjectThatIsDeactivatedOrDestroyedGetsExit) {
  GameObject& canvas = MakeCanvas("Canvas");
  GameObject& a = MakeImage("A", canvas, {0, 0, 100, 100});
  GameObject& b = MakeImage("B", canvas, {200, 0, 100, 100});
  MouseMove({10, 10});
  EXPECT_TRUE(events.IsPointerOverGameObject());
  a.SetActive(false);
  // The mouse does not move here; the frame alone has to notice that the hovered object went
  // inactive.
  Frame();
  EXPECT_EQ(Take(), (Log{"enter A", "exit A"}));
  EXPECT_FALSE(events.IsPointerOverGameObject());
  MouseMove({210, 10});
  Take();
  // Destroyed during an update: the exit comes before the object is gone.
  canvas.AddComponent<DestroyInUpdate>().target = &b;
  Frame();
  EXPECT_EQ(Take(), (Log{"exit B"}));
  // A further frame shows that the exit is sent once and not repeated for the destroyed object.
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Routing, EachFingerIsItsOwnPointer) {
  GameObject& canvas = MakeCanvas("Canvas");
  auto& left = *MakeImage("Left", canvas, {0, 0, 100, 100}).GetComponent<Recorder>();
  MakeImage("Right", canvas, {500, 0, 100, 100});
  TouchDown(0, {10, 10});
  TouchDown(1, {510, 10});
  Frame();
  EXPECT_EQ(left.lastPointerId, 0);
  TouchUp(1, {510, 10});
  Frame();
  TouchUp(0, {10, 10});
  Frame();
  // Lifting a finger ends its hover, so an exit follows the click. Right's whole sequence finishes
  // while the other finger still holds Left.
  EXPECT_EQ(Take(), (Log{"enter Left", "down Left", "enter Right", "down Right", "up Right", "click Right",
                         "exit Right", "up Left", "click Left", "exit Left"}));
  // Unlike the mouse pointer, a finger's data is dropped once it is lifted.
  EXPECT_EQ(events.GetPointer(0), nullptr);
}

TEST_F(Routing, RaycastAllListsEveryHitFrontMostFirst) {
  GameObject& low = MakeCanvas("Low", 0);
  GameObject& high = MakeCanvas("High", 1);
  MakeImage("A", low, {0, 0, 100, 100});
  MakeImage("B", low, {0, 0, 100, 100});
  MakeImage("C", high, {0, 0, 100, 100});
  PointerEventData ed;
  ed.position = {50, 50};
  std::vector<RaycastResult> hits;
  // A plain query: it needs only a position, with no frame and no press. Canvas order decides
  // first, which puts C ahead, then the later sibling B comes before A.
  events.RaycastAll(ed, hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->GetName(), "C");
  EXPECT_EQ(hits[1].gameObject->GetName(), "B");
  EXPECT_EQ(hits[2].gameObject->GetName(), "A");
}

}  // namespace
}  // namespace uitest
