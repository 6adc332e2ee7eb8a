#pragma once
// SafeAreaCanvas: stretches a screen-overlay panel over its parent and insets it
// by the display's safe area (away from notches and rounded corners). The
// insets are fractions of the parent's rectangle, so two-sided insets come out
// exact and running it again changes nothing. It runs on the first frame, when
// enabled again, on a re-parenting (the next frame) and after the screen size
// or the safe area changes.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Transform;
class TypeRegistry;
}  // namespace engine

namespace game {

class SafeAreaCanvas : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void UpdateSafeArea();

  /// Declared for scene editing; the running game uses the display's values.
  bool useSafeAreaOverride = false;
  engine::Rect safeAreaOverride;
  bool useResolutionOverride = false;
  engine::Vector2 resolutionOverride;

  /// The element's own rectangle (nullptr when the object has no RectTransform).
  [[nodiscard]] engine::RectTransform* GetRectTransform();
  /// The display's safe area, pixels.
  [[nodiscard]] engine::Rect SafeArea() const;
  /// Screen width and height, pixels.
  [[nodiscard]] engine::Vector2 ScreenResolution() const;

 private:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Transform* lastParent_ = nullptr;
  engine::ScopedConnection sizeChanged_;
  engine::ScopedConnection safeAreaChanged_;
};

}  // namespace game
