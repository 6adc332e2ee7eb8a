#pragma once
// IVisibilityListener: implemented by any component that wants to know when a
// renderer on its object comes into or goes out of view of every camera.
namespace engine {

class IVisibilityListener {
 public:
  virtual ~IVisibilityListener() = default;
  /// The renderer on this object is now seen by at least one camera (at render time).
  virtual void OnBecameVisible() {}
  /// The renderer is seen by no camera any more (also when it is disabled or deactivated).
  virtual void OnBecameInvisible() {}
};

}  // namespace engine
