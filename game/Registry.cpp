// The one place that lists every registered type family, engine and game.
#include "game/Registry.h"

#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/spline/SplineTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/animation/AnimationTypes.h"
#include "game/camera/CameraTypes.h"
#include "game/encyclopedia/EncyclopediaTypes.h"
#include "game/encyclopedia/IndexTypes.h"
#include "game/encyclopedia/ScreenshotTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/input/InputTypes.h"
#include "game/interaction/InteractionTypes.h"
#include "game/localization/LocalizationTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/navigation/CharacterMovementTypes.h"
#include "game/navigation/NavigationTypes.h"
#include "game/settings/SettingsTypes.h"

namespace game {

// Every call adds to the same registry, so the order of the calls is the order of registration. A
// new type family needs its header included above and a call here, placed after any family whose
// types it names as bases.
void RegisterAllTypes(engine::TypeRegistry& registry) {
  // Engine modules first: game types may name them as bases.
  engine::RegisterPhysicsTypes(registry);
  engine::RegisterRenderTypes(registry);
  // The engine and the game each have a function of this name; this call takes the engine's, and
  // the game's follows further down.
  engine::RegisterAudioTypes(registry);
  engine::RegisterAnimTypes(registry);
  engine::RegisterSplineTypes(registry);
  engine::RegisterLocTypes(registry);
  engine::RegisterUiTypes(registry);
  RegisterSettingsTypes(registry);
  RegisterNavigationTypes(registry);
  RegisterCharacterMovementTypes(registry);
  RegisterInputTypes(registry);
  RegisterAnimationTypes(registry);
  RegisterCameraTypes(registry);
  RegisterInteractionTypes(registry);
  RegisterFlowTypes(registry);
  // The qualifier is required. The argument's type lives in namespace engine, so an unqualified
  // call would also find engine::RegisterAudioTypes with the same parameter and be ambiguous.
  game::RegisterAudioTypes(registry);
  RegisterMenusTypes(registry);
  RegisterLocalizationTypes(registry);
  RegisterEncyclopediaTypes(registry);
  RegisterIndexTypes(registry);
  RegisterScreenshotTypes(registry);
}

}  // namespace game
