/*
 * Keeps one camera target per world in the single-instance registry, where a later registration
 * replaces the earlier one.
 */
#include "game/camera/ICameraTarget.h"

#include "engine/core/SingleInstance.h"

namespace game {

ICameraTarget* ICameraTarget::Of(engine::World& world) { return engine::SingleInstance<ICameraTarget>::Get(world); }

void ICameraTarget::Register(engine::Component& target) { engine::SingleInstance<ICameraTarget>::Replace(target); }

}  // namespace game
