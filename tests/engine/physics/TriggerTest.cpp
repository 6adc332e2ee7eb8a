// Trigger enter / exit / stay delivered to both objects in the physics step.
#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/ITriggerListener.h"

namespace engine::test {

namespace {

/// Records every notification as "enter Other", "exit Other", and counts stays.
class Recorder : public Component, public ITriggerListener {
 public:
  Recorder() { SetReceivesFrameCalls(false); }
  void OnTriggerEnter2D(Collider2D& other) override { log.push_back("enter " + other.GetName()); }
  void OnTriggerExit2D(Collider2D& other) override { log.push_back("exit " + other.GetName()); }
  void OnTriggerStay2D(Collider2D&) override { ++stays; }
  std::vector<std::string> log;
  int stays = 0;
};

using Log = std::vector<std::string>;

}  // namespace

class Triggers : public PhysicsFixture {
 protected:
  // A static trigger area from x = -1 to 1, and a small solid mover left of it.
  void SetUp() override {
    area = &Box("Area", {0, 0}, {2, 2});
    area->isTrigger = true;
    areaLog = &area->GetGameObject().AddComponent<Recorder>();
    mover = &Box("Mover", {-3, 0}, {0.5f, 0.5f});
    moverLog = &mover->GetGameObject().AddComponent<Recorder>();
  }
  /// Moves the mover by setting its transform each frame, from x0 to x1 in `frames` frames.
  void Walk(float x0, float x1, int frames) {
    for (int i = 0; i <= frames; ++i) {
      mover->GetTransform().SetPosition({x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(frames), 0, 0});
      Frame();
    }
  }
  BoxCollider2D* area = nullptr;
  BoxCollider2D* mover = nullptr;
  Recorder* areaLog = nullptr;
  Recorder* moverLog = nullptr;
};

TEST_F(Triggers, BodyMovedByItsTransformEntersOnceAndExitsOnce) {
  // Without a rigidbody, and with the body types Box2D alone would never report against a static sensor.
  struct Case {
    const char* name;
    bool rigidbody;
    RigidbodyType2D type;
  };
  const Case cases[] = {{"no rigidbody", false, RigidbodyType2D::Static},
                        {"kinematic", true, RigidbodyType2D::Kinematic},
                        {"dynamic", true, RigidbodyType2D::Dynamic}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (auto* old = mover->GetComponent<Rigidbody2D>()) world.DestroyImmediate(*old);
    if (c.rigidbody) mover->GetGameObject().AddComponent<Rigidbody2D>().bodyType = c.type;
    areaLog->log.clear();
    moverLog->log.clear();
    Walk(-3, 3, 60);
    EXPECT_EQ(areaLog->log, (Log{"enter Mover", "exit Mover"}));
    EXPECT_EQ(moverLog->log, (Log{"enter Area", "exit Area"}));
    Walk(3, -3, 60);
    EXPECT_EQ(areaLog->log.size(), 4u);
  }
  EXPECT_GT(areaLog->stays, 0);
}

TEST_F(Triggers, TheEnterArrivesInThePhysicsStepOfTheFrameThatOverlaps) {
  mover->GetTransform().SetPosition({-3, 0, 0});
  Frame();
  mover->GetTransform().SetPosition({0, 0, 0});  // moved during the frame, after its physics step
  EXPECT_TRUE(areaLog->log.empty());
  Frame();
  EXPECT_EQ(areaLog->log, (Log{"enter Mover"}));
  Frame();
  EXPECT_EQ(areaLog->log.size(), 1u);
}

TEST_F(Triggers, CollidersThatNeverMoveDoNotReportEachOther) {
  // Overlapping camera areas and tap objects inside them stay quiet.
  auto& other = Box("OtherArea", {1, 0}, {2, 2});
  other.isTrigger = true;
  Box("Rock", {0.5f, 0}, {0.5f, 0.5f});
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(areaLog->log.empty());
}

TEST_F(Triggers, DisablingOrDeactivatingInsideSendsExit) {
  using Switch = std::function<void(BoxCollider2D& area, BoxCollider2D& mover)>;
  struct Case {
    const char* name;
    Switch leave, comeBack;
  };
  const Case cases[] = {
      {"collider disabled", [](auto&, auto& m) { m.SetEnabled(false); }, [](auto&, auto& m) { m.SetEnabled(true); }},
      {"object deactivated", [](auto&, auto& m) { m.GetGameObject().SetActive(false); },
       [](auto&, auto& m) { m.GetGameObject().SetActive(true); }},
      {"area disabled", [](auto& a, auto&) { a.SetEnabled(false); }, [](auto& a, auto&) { a.SetEnabled(true); }},
      {"area deactivated", [](auto& a, auto&) { a.GetGameObject().SetActive(false); },
       [](auto& a, auto&) { a.GetGameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Walk(-3, 0, 10);
    areaLog->log.clear();
    moverLog->log.clear();
    c.leave(*area, *mover);
    Frame();
    EXPECT_EQ(areaLog->log, (Log{"exit Mover"}));
    EXPECT_EQ(moverLog->log, (Log{"exit Area"}));
    Frame();
    EXPECT_EQ(areaLog->log.size(), 1u);
    c.comeBack(*area, *mover);
    Frame();
    EXPECT_EQ(areaLog->log, (Log{"exit Mover", "enter Mover"}));
    Walk(0, -3, 5);
  }
}

TEST_F(Triggers, DestroyedInsideSendsNothing) {
  Walk(-3, 0, 10);
  ASSERT_EQ(areaLog->log, (Log{"enter Mover"}));
  // Deactivated and destroyed in the same frame: the destruction wins, no exit.
  mover->GetGameObject().SetActive(false);
  world.Destroy(mover->GetGameObject());
  Frame();
  Frame();
  EXPECT_EQ(areaLog->log, (Log{"enter Mover"}));

  // A second mover; this time the area goes, and the mover hears nothing either.
  auto& second = Box("Second", {0, 0}, {0.5f, 0.5f});
  auto& secondLog = second.GetGameObject().AddComponent<Recorder>();
  second.GetTransform().SetPosition({0.1f, 0, 0});
  Frame();
  ASSERT_EQ(secondLog.log, (Log{"enter Area"}));
  world.Destroy(*area);
  Frame();
  Frame();
  EXPECT_EQ(secondLog.log, (Log{"enter Area"}));
}

TEST_F(Triggers, TriggerFlagAndLayersAreReadEachStep) {
  area->isTrigger = false;
  Walk(-3, 0, 10);
  EXPECT_TRUE(areaLog->log.empty());  // two solid colliders: no trigger pair
  area->isTrigger = true;             // switched on at run time, as camera areas do on their first frame
  Frame();
  EXPECT_EQ(areaLog->log, (Log{"enter Mover"}));
  physics.SetLayerCollision(0, 3, false);
  mover->GetGameObject().layer = 3;
  Frame();
  EXPECT_EQ(areaLog->log, (Log{"enter Mover", "exit Mover"}));
  EXPECT_FALSE(physics.GetLayerCollision(3, 0));
}

TEST_F(Triggers, MovesThroughParentsAndShapeChangesReachTheStep) {
  // Each change below reaches physics without a set of the mover's own Transform.
  GameObject& carrier = Object("Carrier", {-20, 0, 0});
  GameObject& other = Object("OtherCarrier", {11, 0, 0});
  mover->GetTransform().SetParent(&carrier.GetTransform(), false);
  mover->GetTransform().SetLocalPosition({9, 0, 0});
  Frame();
  ASSERT_TRUE(areaLog->log.empty());
  struct Case {
    const char* name;
    std::function<void()> change;
    Log heard;
  };
  const Case cases[] = {
      {"parent carries it in", [&] { carrier.GetTransform().SetPosition({-9, 0, 0}); }, {"enter Mover"}},
      {"moved to a far parent", [&] { mover->GetTransform().SetParent(&other.GetTransform(), false); },
       {"enter Mover", "exit Mover"}},
      {"the area grows to reach it", [&] { area->size = {44, 2}; }, {"enter Mover", "exit Mover", "enter Mover"}},
      {"the parent's scale carries it out", [&] { other.GetTransform().SetLocalScale({2, 2, 1}); },
       {"enter Mover", "exit Mover", "enter Mover", "exit Mover"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    Frame();
    EXPECT_EQ(areaLog->log, c.heard);
  }
}

TEST_F(Triggers, AListenerThatDestroysDuringDeliveryIsSafe) {
  struct Destroyer : Component, ITriggerListener {
    void OnTriggerEnter2D(Collider2D& other) override { GetWorld().DestroyImmediate(other.GetGameObject()); }
  };
  area->GetGameObject().AddComponent<Destroyer>();
  mover->GetTransform().SetPosition({0, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(areaLog->log.size(), 1u);  // the recorder before the destroyer still heard it
  EXPECT_EQ(physics.OverlapPoint({0, 0}), area);
}

}  // namespace engine::test
