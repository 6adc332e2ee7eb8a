#pragma once
// UIBehaviour: the base of components that take part in the event system
// (pressable scene objects, UI controls). It adds nothing to Component; the
// handler interfaces of EventHandlers.h are what the event system looks for.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class UIBehaviour : public Component {};

}  // namespace engine
