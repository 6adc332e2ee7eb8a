#pragma once
// CursorPointer: the drawn cursor on the interface layer. While it is active
// the system pointer is hidden; the cursor follows the pointer, keeps the same
// share of the screen height at any resolution, and shows exactly one of six
// images (plus an optional lens marker) for what a press would do.
//
// A scene may set it inactive: then it deactivates its object, the system
// pointer stays visible and every class-wide operation does nothing. The
// system pointer is shown again whenever the drawn cursor is disabled or
// destroyed.
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace game {

class CursorPointer : public engine::Component {
 public:
  /// What the cursor tells the player. `Default` stands for the current defaultState.
  enum class State : std::int32_t {
    Default = 0,
    MoveWalk = 1,
    AnimationHover = 2,
    MoveSwim = 3,
    AnimationWait = 4,
    LensHover = 5,
  };
  /// Screen height in pixels at which the cursor object has scale 1.
  static constexpr float kReferenceScreenHeight = 1200;

  /// The registered cursor of `world`: the last one created, until it is destroyed. Valid
  /// until the end of the call.
  [[nodiscard]] static CursorPointer* Instance(engine::World& world);

  // --- scene-configured -----------------------------------------------------
  State defaultState = State::Default;  ///< what `Default` stands for
  bool isActive = true;                 ///< whether the drawn cursor is used at all
  State currentState = State::Default;  ///< the state shown, `Default` already replaced (run time)
  engine::Ref<engine::GameObject> defaultCursor;         ///< shown only when defaultState is itself Default
  engine::Ref<engine::GameObject> moveWalkCursor;        ///< image for MoveWalk
  engine::Ref<engine::GameObject> animationHoverCursor;  ///< image for AnimationHover
  engine::Ref<engine::GameObject> animationWaitCursor;   ///< image for AnimationWait
  engine::Ref<engine::GameObject> lensHoverCursor;       ///< image for LensHover
  engine::Ref<engine::GameObject> moveSwimCursor;        ///< image for MoveSwim
  engine::Ref<engine::GameObject> lensMarker;            ///< overlay shown when a lens hint is asked for

  /// defaultState (saved by the tab holder before it opens a card).
  [[nodiscard]] State DefaultState() const { return defaultState; }

  void Awake() override;
  void OnEnable() override;
  /// Scales the cursor to the screen height and places it under the pointer.
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- class-wide operations (nothing without a live, active instance) -------
  /// Shows `state` without the lens overlay.
  static void UpdateCursor(engine::World& world, State state);
  /// Shows `state` and shows or hides the lens overlay.
  static void UpdateCursor(engine::World& world, State state, bool showLens);
  /// Makes `state` the new defaultState and shows the current state again (lens overlay hidden).
  static void SetDefaultCursor(engine::World& world, State state);

  /// Name of a state as the snapshot writes it ("MoveWalk").
  [[nodiscard]] static std::string_view StateName(State state);
  /// {"state", "defaultState", "lensMarker"} of the live cursor, null when there is none.
  [[nodiscard]] static nlohmann::json SnapshotJson(engine::World& world);

 private:
  /// The live instance when it is active, else nullptr. Valid until the end of the call.
  [[nodiscard]] static CursorPointer* ActiveInstance(engine::World& world);
  void UpdateCursorImages(State state, bool showLens);
  void SetSystemPointerVisible(bool visible) const;
};

}  // namespace game
