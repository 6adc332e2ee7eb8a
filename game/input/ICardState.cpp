/*
 * Stores and finds each world's card state through the SingleInstance slot keyed by this
 * interface, not by the component's class.
 */
#include "game/input/ICardState.h"

#include "engine/core/SingleInstance.h"

namespace game {

ICardState* ICardState::Of(engine::World& world) { return engine::SingleInstance<ICardState>::Get(world); }

void ICardState::Register(engine::Component& host) { engine::SingleInstance<ICardState>::Replace(host); }

}  // namespace game
