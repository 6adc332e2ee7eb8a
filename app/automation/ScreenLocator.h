#pragma once
// ScreenLocator: where on the screen a script's tap lands — over an object
// (the centre of its collider's bounds seen through the camera that draws
// it, or the centre of its UI rectangle) or over a world point seen through
// the main camera. Points are output pixels with the origin at the bottom
// left, computed from the placements of this moment.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class World;
}

namespace nibblet {

class ScreenLocator {
 public:
  /// Non-owning; the world must outlive the locator.
  explicit ScreenLocator(engine::World& world) : world_(world) {}

  /// The active object named `name`, or nullptr with `error`.
  engine::GameObject* FindObject(std::string_view name, std::string& error) const;
  /// The screen point over the object's centre; false with `error` when it has neither a
  /// collider nor a UI rectangle, no camera draws it, or the point is off the screen.
  bool ObjectPoint(engine::GameObject& go, engine::Vector2& screen, std::string& error) const;
  /// The screen point that shows world point `world` through the main camera.
  bool WorldPoint(engine::Vector2 world, engine::Vector2& screen, std::string& error) const;
  /// The screen point over the object's own position (its pivot, not its collider), seen
  /// through `cam`, or when that is null through the camera that draws the object's layer.
  bool PivotPoint(engine::GameObject& go, engine::Camera* cam, engine::Vector2& screen, std::string& error) const;

  /// The main camera when it draws `layer`, else the front-most camera that does.
  [[nodiscard]] engine::Camera* CameraFor(int layer) const;

 private:
  bool OnScreen(engine::Vector2 screen, const std::string& what, std::string& error) const;

  engine::World& world_;
};

}  // namespace nibblet
