#include "game/menus/AnchorMultiResolution.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraBoundsController.h"

namespace game {

using engine::Vector2;

namespace {

Vector2 SizeOf(const engine::Screen& screen) {
  return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

}  // namespace

Vector2 AnchorMultiResolution::AnchorOffset(ScreenAnchor anchor, float halfW, float halfH, float insetX,
                                            float insetY) {
  // The anchor value is read as a cell of a three-by-three grid, row by row: 5 gives column 2 and
  // row 1, the right edge at mid-height. Reordering ScreenAnchor would break this.
  const int column = static_cast<int>(anchor) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(anchor) / 3;     // 0 top, 1 centre, 2 bottom
  // At an edge the inset pushes inward, so with halfW 8 and insetX 1 the left gives -7 and the
  // right 7. In the centre it is a plain shift right or up.
  const float x = column == 0 ? insetX - halfW : column == 1 ? insetX : halfW - insetX;
  const float y = row == 0 ? halfH - insetY : row == 1 ? insetY : insetY - halfH;
  return {x, y};
}

void AnchorMultiResolution::Awake() {
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen) return;
  sizeChanged_ = screen->screenSizeChanged.AddListener([this](int, int) { OnScreenChanged(); });
  safeAreaChanged_ = screen->safeAreaChanged.AddListener([this] { OnScreenChanged(); });
}

void AnchorMultiResolution::Start() { setAnchor(); }

void AnchorMultiResolution::OnEnable() {
  // A resize while the object was inactive went unheard: place it for the screen of now.
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!HasStarted() || !screen) return;
  if (SizeOf(*screen) != placedSize_ || screen->SafeArea() != placedSafeArea_) OnScreenChanged();
}

void AnchorMultiResolution::OnScreenChanged() {
  // Only once placed: the first placement belongs to the first frame.
  if (!HasStarted() || !IsActiveAndEnabled()) return;
  setAnchor();
  CameraBoundsController::ForceUpdate(GetWorld());
}

void AnchorMultiResolution::setAnchor() {
  const auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!screen || screen->IsMinimised() || screen->Height() <= 0) return;
  const engine::Rect safe = screen->SafeArea();
  placedSize_ = SizeOf(*screen);
  placedSafeArea_ = safe;
  screenY = safe.height;
  screenX = safe.width;
  if (!engine::Camera::Main(GetWorld())) {
    GetLog().Warning(
        "Main Camera not found. \n Camera must be TAGGED as \"MainCamera\" unless you want to set the ortho size "
        "manually or you prefer to use the default orthoSize as 1",
        this);
    GetLog().Warning("If you do not want to use the camera, check the script comments for more info.", this);
  }
  // A template cannot point at a scene camera: an empty one means the camera it hangs under.
  engine::Camera* camera = _camera ? _camera.Get() : GetComponentInParent<engine::Camera>();
  if (camera) {
    if (camera->orthographic) {
      mainCamera = &camera->GetTransform();
      orthoSize = camera->orthographicSize;
    } else {
      GetLog().Warning("Camera is not set to orthographic!", this);
    }
  }
  pixelFactor = orthoSize / (static_cast<float>(screen->Height()) * 0.5f);
  privInsetX = pixelInsetX * pixelFactor;
  privInsetY = pixelInsetY * pixelFactor;
  const float halfW = screenX * 0.5f * pixelFactor;
  const float halfH = screenY * 0.5f * pixelFactor;
  const Vector2 offset = AnchorOffset(anchor, halfW, halfH, privInsetX, privInsetY);
  // Without a position source the view is taken to be centred on the origin.
  const engine::Vector3 centre = mainCamera ? mainCamera->GetPosition() : engine::Vector3{};
  GetTransform().SetPosition({centre.x + offset.x + xTransform, centre.y + offset.y + yTransform, 0.0f});
}

}  // namespace game
