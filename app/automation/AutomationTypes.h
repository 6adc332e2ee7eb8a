#pragma once
// Registers the automation probes (PressCounter, DragFollower) for data files,
// so test scenes can place them.
namespace engine {
class TypeRegistry;
}

namespace nibblet {

void RegisterAutomationTypes(engine::TypeRegistry& registry);

}  // namespace nibblet
