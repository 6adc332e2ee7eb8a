/*
 * Enters the two automation probes in the type registry under the names data files use for them.
 */
#include "app/automation/AutomationTypes.h"

#include "app/automation/DragFollower.h"
#include "app/automation/PressCounter.h"
#include "engine/data/TypeRegistry.h"

namespace nibblet {

void RegisterAutomationTypes(engine::TypeRegistry& registry) {
  registry.Component<PressCounter>("PressCounter");
  registry.Component<DragFollower>("DragFollower");
}

}  // namespace nibblet
