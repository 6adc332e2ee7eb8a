#pragma once
// Camera: an orthographic view of the 2D world drawn into a viewport of the
// screen. Screen points are output pixels with the origin at the bottom left;
// viewport points are 0..1 of the camera's viewport; z of a screen point is
// the distance in front of the camera (along its forward axis, +z).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class World;

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
 public:
  Camera();

  float orthographicSize = 5;          ///< half the view height, world units
  float aspect = 0;                    ///< width / height of the view; 0 = from the viewport's pixels
  Rect rect{0, 0, 1, 1};               ///< viewport, fractions of the screen, origin bottom left
  float depth = 0;                     ///< cameras draw in increasing depth
  std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit per object layer drawn
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  bool orthographic = true;            ///< only orthographic projection is drawn
  float nearClipPlane = 0.3f;          ///< world units in front of the camera
  float farClipPlane = 1000;

  /// The view's width / height (the explicit `aspect`, or the viewport's pixel ratio).
  [[nodiscard]] float GetAspect() const;
  void ResetAspect() { aspect = 0; }
  /// Viewport in screen pixels, origin bottom left.
  [[nodiscard]] Rect PixelRect() const;
  [[nodiscard]] int PixelWidth() const;
  [[nodiscard]] int PixelHeight() const;

  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// World-space box the camera sees (x, y), including rotation.
  [[nodiscard]] Rect WorldViewRect() const;
  /// The layer of the interface (buttons, panels, their text).
  static constexpr int kInterfaceLayer = 5;
  /// Whether the camera draws objects on this layer (0..31).
  [[nodiscard]] bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

  /// The enabled camera whose object is tagged "MainCamera" (first found); nullptr when none.
  [[nodiscard]] static Camera* Main(World& world);
  /// Every enabled camera on an active object, by depth (equal depths in hierarchy order).
  [[nodiscard]] static std::vector<Camera*> AllCameras(World& world);

 private:
  [[nodiscard]] Vector2 ScreenSize() const;
  [[nodiscard]] Vector2 HalfExtents() const;
};

}  // namespace engine
