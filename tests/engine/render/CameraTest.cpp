// Screen <-> world conversions through cameras of several placements,
// viewports and aspects, and camera lookup.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Places a camera on a screen of a given size and checks its conversions between pixels and world
// points. The parameterised test sets up a world from one case, compares the viewport's centre and
// corner with values worked out by hand, and then sends points there and back. Screen points are
// in pixels, with z as the depth in front of the camera. The two plain tests cover lookup by tag
// and depth order, and a screen resized to nothing.
struct CameraCase {
  const char* name;
  Vector3 position;
  float rotationZ;
  // Half the height of the view in world units; the half width is this times the aspect.
  float orthoSize;
  float aspect;  // 0: from the viewport
  // Position and size as fractions of the screen, so {0.5, 0.5, 0.5, 0.5} on 800 by 600 is a 400
  // by 300 pixel area.
  Rect viewport;
  int screenW, screenH;
};

class CameraRoundTrip : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraRoundTrip, ScreenWorldScreenIsIdentityAndCornersAreTheView) {
  const CameraCase& c = GetParam();
  World world({.logToStderr = false});
  auto& screen = world.AddSystem<Screen>(nullptr);
  screen.SetResolution(c.screenW, c.screenH, false);
  auto& go = world.CreateGameObject("Cam");
  go.GetTransform().SetPosition(c.position);
  go.GetTransform().SetEulerAngles({0, 0, c.rotationZ});
  auto& cam = go.AddComponent<Camera>();
  cam.orthographicSize = c.orthoSize;
  cam.aspect = c.aspect;
  cam.rect = c.viewport;

  Rect px = cam.PixelRect();
  // A positive aspect overrides the viewport's shape. The left half of 1280 by 720 is 640 by 720,
  // which gives about 0.89, while the forced case keeps 4:3 on a 16:9 screen.
  float aspect = c.aspect > 0 ? c.aspect : px.width / px.height;
  EXPECT_FLOAT_EQ(cam.GetAspect(), aspect);

  // The viewport's centre shows the camera position, at the depth asked for.
  Vector3 centre = cam.ScreenToWorldPoint({px.x + px.width / 2, px.y + px.height / 2, 10});
  EXPECT_NEAR(centre.x, c.position.x, 1e-3);
  EXPECT_NEAR(centre.y, c.position.y, 1e-3);
  EXPECT_NEAR(centre.z, c.position.z + 10, 1e-3);

  // The viewport's top-right corner is half a view away along the camera's axes.
  Vector3 corner = cam.ScreenToWorldPoint({px.xMax(), px.yMax(), 0});
  // Undoing the camera's rotation brings the offset back to its own axes, so the rotated case can
  // be held against the same half sizes. For the "full" case these are 5 * 16 / 9, about 8.89, and
  // 5.
  Vector3 local = go.GetTransform().GetRotation().Inverse() * (corner - c.position);
  EXPECT_NEAR(local.x, c.orthoSize * aspect, 1e-3);
  EXPECT_NEAR(local.y, c.orthoSize, 1e-3);

  // Some of these points lie outside the smaller viewports, and one has a negative depth. The
  // conversion has to stay reversible there too, without clamping to the viewport.
  for (Vector3 s : {Vector3{0, 0, 0}, Vector3{13.5f, 200, 5}, Vector3{static_cast<float>(c.screenW), 7, -3}}) {
    Vector3 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(s));
    // Looser than the world tolerance because this error is in pixels, and one world unit spans
    // many of them.
    EXPECT_NEAR(back.x, s.x, 1e-2) << c.name;
    EXPECT_NEAR(back.y, s.y, 1e-2) << c.name;
    EXPECT_NEAR(back.z, s.z, 1e-3) << c.name;
  }
  Vector3 w{3.25f, -1.5f, 0};
  Vector3 s = cam.WorldToScreenPoint(w);
  // The point has world z 0, so a camera at z = -10 sees it at depth 10 and the one at -5 at depth
  // 5.
  EXPECT_NEAR(s.z, -c.position.z, 1e-3) << "z is the distance in front of the camera";
  Vector3 wb = cam.ScreenToWorldPoint(s);
  EXPECT_NEAR(wb.x, w.x, 1e-3);
  EXPECT_NEAR(wb.y, w.y, 1e-3);
}

// The last argument turns each case's name into its test name, so names must be unique and consist
// of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraRoundTrip,
    ::testing::Values(CameraCase{"full", {0, 0, -10}, 0, 5, 0, {0, 0, 1, 1}, 1280, 720},
                      CameraCase{"moved", {12.5f, -3, -10}, 0, 3.2f, 0, {0, 0, 1, 1}, 1024, 768},
                      CameraCase{"leftHalf", {1, 2, -5}, 0, 5, 0, {0, 0, 0.5f, 1}, 1280, 720},
                      CameraCase{"topRightQuarter", {-4, 4, -10}, 0, 2, 0, {0.5f, 0.5f, 0.5f, 0.5f}, 800, 600},
                      CameraCase{"forcedAspect", {0, 0, -10}, 0, 5, 4.0f / 3.0f, {0, 0, 1, 1}, 1920, 1080},
                      CameraCase{"portrait", {0, 0, -10}, 0, 8, 0, {0, 0, 1, 1}, 720, 1280},
                      CameraCase{"rotated", {2, 1, -10}, 30, 4, 0, {0.1f, 0.2f, 0.8f, 0.6f}, 1280, 720}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
  World world({.logToStderr = false});
  EXPECT_EQ(Camera::Main(world), nullptr);
  auto& gui = world.CreateGameObject("Gui");
  auto& guiCam = gui.AddComponent<Camera>();
  // Created first but with the greater depth, so the expected list shows ordering by rising depth
  // and not by creation.
  guiCam.depth = 5;
  auto& main = world.CreateGameObject("Main");
  main.tag = "MainCamera";
  auto& mainCam = main.AddComponent<Camera>();
  mainCam.depth = -1;
  EXPECT_EQ(Camera::Main(world), &mainCam);
  EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&mainCam, &guiCam}));
  mainCam.SetEnabled(false);
  // The remaining camera is enabled but untagged, and it is not used as a substitute.
  EXPECT_EQ(Camera::Main(world), nullptr);
  EXPECT_EQ(Camera::AllCameras(world), (std::vector<Camera*>{&guiCam}));
}

TEST(Camera, MinimisedScreenKeepsConversionsFinite) {
  World world({.logToStderr = false});
  auto& screen = world.AddSystem<Screen>(nullptr);
  auto& cam = world.CreateGameObject("Cam").AddComponent<Camera>();
  Vector3 before = cam.ScreenToWorldPoint({100, 100, 0});
  screen.HandleEvent(PlatformEvent::Resize(0, 0));
  Vector3 during = cam.ScreenToWorldPoint({100, 100, 0});
  // Exact equality, not a tolerance: a 0 by 0 resize must leave the size used for conversions as
  // it was, or the aspect would become 0 / 0.
  EXPECT_EQ(before, during);
  EXPECT_TRUE(std::isfinite(cam.GetAspect()));
  cam.orthographicSize = 0;  // a degenerate view must not produce NaN either
  Vector3 s = cam.WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
}

}  // namespace
}  // namespace engine
