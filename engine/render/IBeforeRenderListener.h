#pragma once
// IBeforeRenderListener: implemented by any component that must adjust itself
// once a frame just before the cameras cull and draw (a culling box that
// follows what the updates moved). Called in hierarchy order, only for enabled
// components of active objects whose destruction is not pending.
namespace engine {

class IBeforeRenderListener {
 public:
  virtual ~IBeforeRenderListener() = default;
  /// After LateUpdate and deferred destruction, before culling and visibility.
  virtual void OnBeforeRender() = 0;
};

}  // namespace engine
