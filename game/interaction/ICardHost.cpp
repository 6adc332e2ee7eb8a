/*
 * Keeps one card host per world and answers whether its card is open.
 */
#include "game/interaction/ICardHost.h"

#include "engine/core/SingleInstance.h"

namespace game {

ICardHost* ICardHost::Of(engine::World& world) { return engine::SingleInstance<ICardHost>::Get(world); }

void ICardHost::Register(engine::Component& host) {
  engine::SingleInstance<ICardHost>::Replace(host);
  // Fills the second slot too, so ICardState::Of finds this same component.
  ICardState::Register(host);
}

bool ICardHost::IsCardOpen(engine::World& world) {
  const ICardHost* host = Of(world);
  return host && host->IsOpened();
}

}  // namespace game
