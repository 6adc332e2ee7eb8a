// The two thresholds of pointer handling at their exact boundaries: a drag begins
// once the pointer is the drag threshold or more from the press (pixels), and a
// second press on the same object counts as a double click only when it comes
// sooner than the multi-click time after the first.
#include <cmath>

#include "UiFixture.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

class PointerThresholds : public UiTest {
 protected:
  PointerThresholds() { MakeImage("Handle", MakeCanvas("Canvas"), {0, 0, 200, 200}); }
  /// The drag events the log holds, cleared.
  std::vector<std::string> TakeDragEvents() {
    std::vector<std::string> drags;
    for (const std::string& e : Take())
      if (e.starts_with("begin") || e.starts_with("drag")) drags.push_back(e);
    return drags;
  }
};

TEST_F(PointerThresholds, ADragBeginsAtExactlyTheThresholdFromThePress) {
  ASSERT_EQ(events.pixelDragThreshold, 10);
  struct Case {
    Vector2 offset;
    bool drags;
  };
  const Case cases[] = {
      {{6, 8}, true},   {{-8, -6}, true},  {{10, 0}, true},  {{0, -10}, true},
      {{6, 7.99f}, false}, {{9.99f, 0}, false}, {{0, -9.99f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
    const Vector2 press{100, 100};
    MouseDown(press);
    MouseMove(press + c.offset);
    EXPECT_EQ(TakeDragEvents(), c.drags ? (Log{"begin Handle", "drag Handle"}) : Log{});
    MouseUp(press + c.offset);
    Take();
  }
}

TEST_F(PointerThresholds, ASecondPressCountsAsADoubleClickOnlyInsideTheMultiClickTime) {
  constexpr float kDt = 1.0f / 16;  // exact in binary: four frames are exactly 0.25 s
  struct Case {
    float multiClickTime;
    int clickCount;
  };
  const Case cases[] = {
      {0.25f, 1},                           // exactly the interval: too late
      {std::nextafter(0.25f, 1.0f), 2},     // the least bit longer: in time
      {0.3f, 2},                            // the default
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.multiClickTime);
    events.multiClickTime = c.multiClickTime;
    auto press = [&] {
      auto& s = input->Get(-1);
      s.position = {50, 50};
      s.pressed = s.held = true;
      world.Step(kDt);
      s.released = true;
      s.held = false;
      world.Step(kDt);
    };
    press();
    const float first = events.GetPointer(-1)->clickTime;
    world.Step(kDt);
    world.Step(kDt);
    press();
    const PointerEventData& ed = *events.GetPointer(-1);
    ASSERT_EQ(ed.clickTime - first, 0.25f);
    EXPECT_EQ(ed.clickCount, c.clickCount);
    for (int i = 0; i < 16; ++i) world.Step(kDt);  // the next case starts afresh
  }
}

}  // namespace
}  // namespace uitest
