/*
 * Stores and finds each world's lens through the SingleInstance slot for ILens; registering again
 * replaces the earlier one.
 */
#include "game/interaction/ILens.h"

#include "engine/core/SingleInstance.h"

namespace game {

ILens* ILens::Of(engine::World& world) { return engine::SingleInstance<ILens>::Get(world); }

void ILens::Register(engine::Component& lens) { engine::SingleInstance<ILens>::Replace(lens); }

}  // namespace game
