// ScrollRect: drag moves the content, inertia carries it on after release and
// slows down, clamped and elastic ends, the normalized position both ways.
#include "UiFixture.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {
namespace {

class Scrolling : public UiTest {
 protected:
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;

  Scrolling() {
    GameObject& canvas = MakeCanvas("Canvas");
    // A 200 x 400 viewport at the lower left with a 1000-unit-high list pinned to its top.
    GameObject& view = MakeImage("View", canvas, {0, 0, 200, 400}, false);
    view.AddComponent<RectMask2D>();
    scroll = &view.AddComponent<ScrollRect>();
    GameObject& list = world.CreateGameObject("Content", &view);
    content = &list.ReplaceTransform<RectTransform>();
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Clamped;
  }
  void DragUp(float from, float to, float step) {
    MouseDown({100, from});
    for (float y = from + step; y <= to; y += step) MouseMove({100, y});
    MouseUp({100, to});
  }
};

TEST_F(Scrolling, NormalizedPositionReadsAndSetsTheVisiblePart) {
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 450.0f);
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.25f);
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

TEST_F(Scrolling, DragMovesTheContentAndInertiaCarriesItOnThenStops) {
  std::vector<Vector2> changes;
  ScopedConnection c = scroll->onValueChanged.AddListener([&](Vector2 v) { changes.push_back(v); });
  // Drag begins at y = 150 (past the threshold), then 200 units more.
  DragUp(100, 350, 50);
  float atRelease = content->anchoredPosition.y;
  EXPECT_NEAR(atRelease, 200.0f, 1.0f + scroll->velocity.y / 60.0f);
  float v0 = scroll->velocity.y;
  EXPECT_GT(v0, 100.0f);
  Frame();
  EXPECT_GT(content->anchoredPosition.y, atRelease);
  EXPECT_LT(scroll->velocity.y, v0);
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll->velocity, Vector2());
  EXPECT_LE(content->anchoredPosition.y, 600.0f);
  EXPECT_GE(scroll->GetVerticalNormalizedPosition(), 0.0f);
  EXPECT_FALSE(changes.empty());
}

TEST_F(Scrolling, ClampedContentNeverPassesItsEnds) {
  DragUp(0, 1000, 50);  // a drag far longer than the list
  EXPECT_LE(content->anchoredPosition.y, 600.0f + 1e-3f);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FLOAT_EQ(content->anchoredPosition.y, 600.0f);
  EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 0.0f);
}

TEST_F(Scrolling, ElasticContentFollowsLessPastTheEndAndSpringsBack) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  MouseDown({100, 380});
  MouseMove({100, 300});  // begin
  MouseMove({100, 200});  // pull the top of the list 100 units down
  EXPECT_LT(content->anchoredPosition.y, 0.0f);
  EXPECT_GT(content->anchoredPosition.y, -100.0f);
  MouseUp({100, 200});
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(Scrolling, AVelocitySetEveryFrameScrollsAnAutoList) {
  scroll->inertia = true;
  for (int i = 0; i < 60; ++i) {
    scroll->velocity = {0, 50};
    Frame();
  }
  // About 50 units in one second (each frame slows a little before moving).
  EXPECT_NEAR(content->anchoredPosition.y, 50.0f, 2.0f);
}

}  // namespace
}  // namespace uitest
