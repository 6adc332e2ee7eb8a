#pragma once
// AdvancedLeafAnimation: a procedural sway of every rendered descendant of its
// object (or of the object alone), driven by the curves of a shared asset with
// a random duration, strength and phase per leaf. With a renderer on its own
// object it runs only while that renderer is seen: it starts disabled and the
// renderer's visibility notifications (which reach disabled components) switch
// it on and off, so its time stands still off screen.
//
// The leaves are found, and every random value drawn, once: on the first
// enabled frame. Per frame each leaf costs one curve evaluation and one blend.
// Without an asset, without curves, or for a leaf whose duration is not above 0
// nothing turns.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/IVisibilityListener.h"
#include "engine/render/Renderer.h"
#include "game/animation/AdvancedLeafAnimationAsset.h"
#include "game/animation/LowEndCulling.h"

namespace engine {
class World;
}

namespace game {

class AdvancedLeafAnimation : public engine::Component, public engine::IVisibilityListener {
 public:
  /// How far a leaf closes on its target angle each frame.
  static constexpr float kBlend = 0.1f;

  engine::Ref<AdvancedLeafAnimationAsset> animationAsset;  ///< curves and random ranges
  bool animateOnlyThisTransform = false;  ///< sway this object instead of its rendered descendants
  bool disableCulling = false;            ///< keep swaying off screen

  // Run time.
  std::vector<engine::Ref<engine::Transform>> leafs;  ///< the swaying objects, in scan order
  float time = 0;              ///< seconds this component has run
  float relativeClipTime = 0;  ///< time inside the current curve of the leaf evaluated last
  int absoluteClipIndex = 0;   ///< whole curve durations elapsed for the leaf evaluated last
  int relativeClipIndex = 0;   ///< the curve in use for the leaf evaluated last
  std::vector<float> randClipLength;  ///< per leaf: seconds of one curve
  std::vector<float> randAmplitude;   ///< per leaf: strength factor
  std::vector<float> startRotation;   ///< per leaf: authored z angle, degrees 0..360
  std::vector<float> startOffset;     ///< per leaf: phase, seconds
  std::vector<float> targetRotation;  ///< per leaf: the angle it is pulled toward this frame
  int scanCount = 0;                  ///< leaves found

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  /// Advances the time and pulls every leaf toward its curve's angle.
  void UpdateAnimation();
  /// The curve value (degrees, before the strength) of leaf `index` at the current time;
  /// 0 without curves or for a duration not above 0.
  float EvaluateClips(int index);

  /// {"leafEnabled": running leaf animations, "leafTotal": every leaf animation of the loaded
  /// scenes, inactive objects included}.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  void Scan();
  void CollectLeaves(engine::Transform& parent);
  // The low-end preset gates every leaf animation with a renderer, and sways only mid-view.
  [[nodiscard]] bool Gated() const { return renderer_ && (!disableCulling || lowEnd_.On()); }
  /// True when leaf `index` can sway: curves to play and a duration above 0.
  [[nodiscard]] bool Sways(int index) const;

  engine::Ref<engine::Renderer> renderer_;  ///< on this object; decides the gating
  LowEndCulling lowEnd_;
};

}  // namespace game
