#pragma once
// CameraCulling: the world box an orthographic camera sees, for the group
// cullers. It sits on the game camera's object and recomputes the box just
// before the cameras render. The groups test during the updates, so they
// normally read the box of the previous frame's render; when the camera's
// placement, size or aspect has changed since the box was computed (the
// first frame of a scene, a teleport), the box is recomputed on reading, so
// no group in view is left out of a picture. There is no margin: the box is
// exactly the visible area; depth is ignored by the test.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/IBeforeRenderListener.h"

namespace engine {
class Transform;
}

namespace game {

class CameraCulling : public engine::Component, public engine::IBeforeRenderListener {
 public:
  CameraCulling() { SetReceivesFrameCalls(false); }

  /// The camera on this object, looked up on first use and cached; nullptr without one.
  [[nodiscard]] engine::Camera* camera();
  /// The visible box (refreshed first when the camera changed since it was computed).
  [[nodiscard]] const engine::Bounds& frustumBounds();
  /// The box as last computed, without refreshing it.
  [[nodiscard]] const engine::Bounds& StoredFrustumBounds() const { return frustumBounds_; }

  /// Recomputes the visible box from the camera's placement, orthographic size, aspect and clip planes.
  void UpdateFrustumBounds();
  /// Whether `bounds`, centred at `tranform`'s world position plus its own centre, overlaps the view.
  [[nodiscard]] bool CheckFrustum(const engine::Transform& tranform, engine::Bounds bounds);
  /// Whether a world box overlaps the view: touching edges count, a NaN coordinate never does.
  [[nodiscard]] bool CheckFrustum(const engine::Bounds& bounds);

  void OnBeforeRender() override { UpdateFrustumBounds(); }

 private:
  struct View {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float size = 0, aspect = 0, nearClip = 0, farClip = 0;
    [[nodiscard]] bool Same(const View& o) const;
  };
  [[nodiscard]] bool ReadView(View& view);
  void RefreshIfMoved();

  engine::Ref<engine::Camera> camera_;
  bool cameraLooked_ = false;
  engine::Vector3 frustumMin_;
  engine::Vector3 frustumMax_;
  engine::Bounds frustumBounds_;
  View computedFor_;
  bool computed_ = false;
};

}  // namespace game
