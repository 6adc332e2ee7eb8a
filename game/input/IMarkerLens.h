#pragma once
// IMarkerLens: what the gamepad marker needs of the scene's lens when it turns
// into the lens itself — the hidden marks shown and the on-screen lens put
// away, and back. The lens registers here, so the input folder never reaches
// up to the encyclopedia.
namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class IMarkerLens {
 public:
  virtual void ShowLensMarkers() = 0;
  virtual void HideLensMarkers() = 0;
  /// Shows the on-screen lens.
  virtual void Show() = 0;
  /// Hides the on-screen lens.
  virtual void Hide() = 0;

  /// The registered lens of `world`; nullptr when there is none or it has been destroyed.
  /// Valid until the end of the call.
  [[nodiscard]] static IMarkerLens* Of(engine::World& world);
  /// Makes `lens` (a component implementing this interface) its world's lens.
  static void Register(engine::Component& lens);

 protected:
  ~IMarkerLens() = default;
};

}  // namespace game
