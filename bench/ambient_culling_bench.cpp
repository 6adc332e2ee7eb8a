// A living scene with culling: 200 ambient objects (8-leaf sways, floaters,
// spinners and path movers, the game's own components) in 20 groups spread
// evenly over 8 screen widths, each group switched by an ObjectGroupCulling
// against a camera with CameraCulling. Every group holds the same mix, so the
// share of groups in view is the share of the ambient work that should run.
//
//   Update/culled/view:N  one frame, the camera still at kViews[N]; counters
//                         visible_share (groups in view / 20) and live (running
//                         components). Budget: 0.3 ms, and at most
//                         (visible_share + 15 %) x Update/unculled.
//   Update/unculled       the same objects without cullers, all running.
//   Update/*_render       the same frames with the render system's bookkeeping
//                         (collecting renderers, visibility; no device, no drawing).
//   Update/panning        the camera sweeping end to end at a walk, groups
//                         switching on and off as it goes.
//   GroupTests/200        200 cullers' tests, called directly (budget 10 us).
//   GroupFrame/200        a whole frame of a world holding only those cullers.
//   ShowGroup/again       the frame a 20-object group (shown before) comes into
//                         view (budget 1 ms over a frame with it in view).
//                         Counters: steady_us, a frame with it in view;
//                         next_us, the frame after; hide_us, the frame it leaves.
//   ShowGroup/first       the same for a group never shown yet: its objects'
//                         Awake and Start run then.
//   ShowGroup/*_render    the same with the render system's bookkeeping.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/spline/BezierSpline.h"
#include "game/animation/AdvancedLeafAnimation.h"
#include "game/animation/AdvancedLeafAnimationAsset.h"
#include "game/animation/FloatingAnimation.h"
#include "game/animation/MovingObject.h"
#include "game/animation/RotationAnimation.h"
#include "game/camera/CameraCulling.h"
#include "game/camera/GameCamera.h"
#include "game/camera/ObjectGroupCulling.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60;
constexpr float kHalfHeight = 6;
constexpr float kAspect = 16.0f / 9;
constexpr float kScreenWidth = 2 * kHalfHeight * kAspect;
constexpr float kSpan = 8 * kScreenWidth;
constexpr int kGroups = 20;
constexpr int kPerGroup = 10;
constexpr int kLeaves = 8;
constexpr float kGroupWidth = kSpan / kGroups;
constexpr float kWalkSpeed = 4;  // world units per second, the camera while panning
constexpr float kAway = -10 * kScreenWidth;

/// Camera x of the still views, in screen widths from the scene's left end: the
/// left end (3 groups in view), an edge of the view on a group's edge (4), on a
/// group's centre (3), the right end (3).
constexpr float kViews[] = {0.5f, 2.1f, 4.2f, 7.5f};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

struct SceneShape {
  int groups = kGroups;
  int perGroup = kPerGroup;
  bool cullers = true;
  bool startHidden = false;  ///< group roots inactive from the start: their objects never woke
  bool render = false;       ///< with the render system (no device): renderer collection and visibility
  float cameraX = kViews[0] * kScreenWidth;
};

class LivingScene {
 public:
  game::AdvancedLeafAnimationAsset asset;  // before the world, so it outlives the sways using it
  World world{{.logToStderr = false}};
  Transform* camera = nullptr;
  std::vector<game::ObjectGroupCulling*> cullers;
  std::vector<GameObject*> roots;

  explicit LivingScene(const SceneShape& shape) {
    asset.clips = {AnimationCurve::EaseInOut(0, -6, 0.5f, 6), AnimationCurve::EaseInOut(0, 6, 1, -6),
                   AnimationCurve({{0, 0, 0, 0}, {0.3f, 4, 0, 0}, {1, 0, 0, 0}})};
    if (shape.render) world.AddSystem<RenderSystem>(world, nullptr);
    MakeCamera(shape.cameraX);
    const float width = shape.groups == kGroups ? kGroupWidth : kGroupWidth * 2;
    for (int g = 0; g < shape.groups; ++g) {
      const float x = width * (static_cast<float>(g) + 0.5f);
      auto& root = world.CreateGameObject("Group " + std::to_string(g));
      root.GetTransform().SetPosition({x, 0, 0});
      if (shape.startHidden) root.SetActive(false);
      roots.push_back(&root);
      for (int o = 0; o < shape.perGroup; ++o) {
        const float at = x - width / 2 + width * (static_cast<float>(o) + 0.5f) / static_cast<float>(shape.perGroup);
        AddAmbient(root, o % 4, {at, static_cast<float>(o % 5) - 2, 0}, o);
      }
      if (shape.cullers) AddCuller(root, x, width);
    }
    world.Step(kFrame);  // first-frame work (the cullers' forced tests, the sways' scans) left out
  }

  void MoveCamera(float x) { camera->SetPosition({x, 0, -10}); }

  [[nodiscard]] double VisibleShare() const {
    if (cullers.empty()) return 1;
    const auto shown = std::count_if(cullers.begin(), cullers.end(), [](auto* c) { return c->inFrustum; });
    return static_cast<double>(shown) / static_cast<double>(cullers.size());
  }

 private:
  void MakeCamera(float x) {
    auto& go = world.CreateGameObject("Main Camera");
    auto& cam = go.AddComponent<Camera>();
    cam.orthographicSize = kHalfHeight;
    cam.aspect = kAspect;
    go.AddComponent<game::GameCamera>();
    go.AddComponent<game::CameraCulling>();
    camera = &go.GetTransform();
    MoveCamera(x);
  }

  void AddCuller(GameObject& root, float x, float width) {
    auto& go = world.CreateGameObject(root.GetName() + " culler");
    go.GetTransform().SetPosition({x, 0, 0});
    auto& culler = go.AddComponent<game::ObjectGroupCulling>();
    culler.bounds.extents = {width / 2, 4, 1};
    culler.targets.emplace_back(&root);
    cullers.push_back(&culler);
  }

  // Each ambient object is configured while inactive, so its Awake sees the settings.
  void AddAmbient(GameObject& root, int kind, Vector3 at, int index) {
    auto& go = world.CreateGameObject("Ambient " + std::to_string(index), &root);
    go.SetActive(false);
    go.GetTransform().SetPosition(at);
    go.AddComponent<SpriteRenderer>();
    if (kind == 0) AddSway(go);
    else if (kind == 1) AddFloater(go, index);
    else if (kind == 2) go.AddComponent<game::RotationAnimation>().speed = 40;
    else AddMover(root, go, at, index);
    go.SetActive(true);
  }

  void AddSway(GameObject& go) {
    for (int i = 0; i < kLeaves; ++i) world.CreateGameObject("Leaf", &go).AddComponent<SpriteRenderer>();
    auto& sway = go.AddComponent<game::AdvancedLeafAnimation>();
    sway.animationAsset = &asset;
    sway.disableCulling = true;  // the group culler alone decides when it runs
  }

  static void AddFloater(GameObject& go, int index) {
    auto& f = go.AddComponent<game::FloatingAnimation>();
    f.xFrequency = 0.3f, f.xAmplitude = 0.2f;
    f.yFrequency = 0.5f + 0.1f * static_cast<float>(index % 3), f.yAmplitude = 0.4f;
  }

  void AddMover(GameObject& root, GameObject& go, Vector3 at, int index) {
    auto& path = world.CreateGameObject("Path", &root).AddComponent<BezierSpline>();
    path.GetTransform().SetPosition(at);
    path.SetPoints({{{-2, 0, 0}, {}, {1, 1, 0}}, {{0, 1.5f, 0}, {-1, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {-1, 1, 0}, {}}});
    path.SetWrapMode(WrapMode::Repeat);
    auto& bird = world.CreateGameObject("Bird", &go);
    bird.AddComponent<SpriteRenderer>();
    auto& m = go.AddComponent<game::MovingObject>();
    m.spline = &path;
    m.targetTransform = &bird.GetTransform();
    m.speed = 1.5f;
    m.moveOnAwake = true;
    m.rotateTransform = true;
    m.flipX = true;
    m.startPercentOffset = static_cast<float>(index % 10) / 10;
  }
};

void Update(benchmark::State& state, bool culled, bool render) {
  const float x = kViews[state.range(0)] * kScreenWidth;
  LivingScene scene({.cullers = culled, .render = render, .cameraX = x});
  for (auto _ : state) scene.world.Step(kFrame);
  state.counters["visible_share"] = scene.VisibleShare();
  state.counters["live"] = static_cast<double>(scene.world.LiveComponentCount());
}
BENCHMARK_CAPTURE(Update, culled, true, false)->ArgName("view")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Update, unculled, false, false)->Arg(0)->Unit(benchmark::kMicrosecond);
// The same with the render system's per-frame work (collecting renderers, visibility), no drawing.
BENCHMARK_CAPTURE(Update, culled_render, true, true)->ArgName("view")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Update, unculled_render, false, true)->Arg(0)->Unit(benchmark::kMicrosecond);

void UpdatePanning(benchmark::State& state) {
  LivingScene scene({});
  float x = kViews[0] * kScreenWidth, direction = 1;
  for (auto _ : state) {
    x += direction * kWalkSpeed * kFrame;
    if (x > kSpan - kScreenWidth / 2 || x < kScreenWidth / 2) direction = -direction;
    scene.MoveCamera(x);
    scene.world.Step(kFrame);
  }
}
BENCHMARK(UpdatePanning)->Name("Update/panning")->Unit(benchmark::kMicrosecond);

void GroupTests(benchmark::State& state) {
  LivingScene scene({.groups = 200, .perGroup = 0});
  for (auto _ : state)
    for (auto* c : scene.cullers) c->CheckFrustum(false);
  state.counters["visible_share"] = scene.VisibleShare();
}
BENCHMARK(GroupTests)->Arg(200)->Unit(benchmark::kMicrosecond);

void GroupFrame(benchmark::State& state) {
  LivingScene scene({.groups = 200, .perGroup = 0});
  for (auto _ : state) scene.world.Step(kFrame);
}
BENCHMARK(GroupFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

/// Times one frame of `scene`.
double FrameMicros(LivingScene& scene) {
  const auto start = Clock::now();
  scene.world.Step(kFrame);
  return Micros(Clock::now() - start);
}

/// One group of 20 that the camera leaves and reaches again; manual time is the showing frame.
void ShowGroup(benchmark::State& state, bool first, bool render) {
  const SceneShape shape{.groups = 1, .perGroup = 20, .startHidden = first, .render = render, .cameraX = kAway};
  const float inView = kGroupWidth;
  double steady = 0, next = 0, hide = 0;
  auto made = std::make_unique<LivingScene>(shape);
  for (auto _ : state) {
    if (first) made = std::make_unique<LivingScene>(shape);
    LivingScene& scene = *made;
    scene.MoveCamera(inView);
    state.SetIterationTime(FrameMicros(scene) / 1e6);
    next += FrameMicros(scene);
    steady += FrameMicros(scene);
    scene.MoveCamera(kAway);
    hide += FrameMicros(scene);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["steady_us"] = steady / n;
  state.counters["next_us"] = next / n;
  state.counters["hide_us"] = hide / n;
}
BENCHMARK_CAPTURE(ShowGroup, again, false, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShowGroup, first, true, false)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShowGroup, again_render, false, true)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShowGroup, first_render, true, true)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
