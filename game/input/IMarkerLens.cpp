/*
 * Stores and finds each world's marker lens in a SingleInstance slot of its own, separate from the
 * one ILens uses.
 */
#include "game/input/IMarkerLens.h"

#include "engine/core/SingleInstance.h"

namespace game {

IMarkerLens* IMarkerLens::Of(engine::World& world) { return engine::SingleInstance<IMarkerLens>::Get(world); }

void IMarkerLens::Register(engine::Component& lens) { engine::SingleInstance<IMarkerLens>::Replace(lens); }

}  // namespace game
