/*
 * Checks that events keep their listener lists straight while these change under them: during an
 * invoke, after the event has gone, and when it is copied. The count of live listeners is compared
 * with its starting value along the way. A last test runs two equally seeded generators in step.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(EventTest, ListenersAddedOrRemovedDuringInvokeAreSafe) {
  Event<int> ev;
  std::vector<std::string> calls;
  Connection second;
  ScopedConnection first = ev.AddListener([&](int v) {
    calls.push_back("first" + std::to_string(v));
    second.Disconnect();                                          // removes a later listener
    ev.AddListener([&](int) { calls.push_back("added"); });      // runs from the next invoke
  });
  second = ev.AddListener([&](int) { calls.push_back("second"); });
  ev.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1"}));
  // The first listener adds another one on each invoke, so it goes before the second invoke to
  // leave just the one already added.
  first.Disconnect();
  calls.clear();
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"added"}));
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
  Connection c;
  {
    Event<> ev;
    c = ev.AddListener([] {});
  }
  c.Disconnect();
  EXPECT_FALSE(c.Connected());
}

TEST(EventTest, LiveListenerCountFollowsAddsRemovalsAndTheEventsEnd) {
  // The counter is not tied to one event, so the test compares against this base instead of
  // assuming zero.
  const std::int64_t base = LiveListenerCount();
  Connection kept;
  {
    Event<int> ev;
    ScopedConnection a = ev.AddListener([](int) {});
    kept = ev.AddListener([](int) {});
    ev.AddListener([](int) {});
    EXPECT_EQ(LiveListenerCount(), base + 3);
    a.Disconnect();
    a.Disconnect();
    EXPECT_EQ(LiveListenerCount(), base + 2) << "a second disconnect removes nothing";
    ev.RemoveAllListeners();
    EXPECT_EQ(LiveListenerCount(), base);
    ev.AddListener([](int) {});
    Event<int> copy = ev;  // copies carry data-bound listeners only
    // The one listener counted is ev's own. The copy took none, as it was added from code.
    EXPECT_EQ(LiveListenerCount(), base + 1);
  }
  EXPECT_EQ(LiveListenerCount(), base) << "an event's end takes its listeners";
  kept.Disconnect();
  EXPECT_EQ(LiveListenerCount(), base);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
  Random a(7), b(7);
  for (int i = 0; i < 1000; ++i) {
    int r = a.Range(3, 6);
    EXPECT_EQ(r, b.Range(3, 6));
    EXPECT_GE(r, 3);
    EXPECT_LT(r, 6);
    // Both generators must draw the same number of values. Skipping b's draw would shift its
    // sequence and break the next integer comparison.
    float f = a.Range(-1.0f, 1.0f);
    (void)b.Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  // The upper bound is excluded for integers, yet an empty range must give its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}
