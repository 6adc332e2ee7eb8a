/*
 * Registers the LocalizedText component with its "term" field and "SetTerm" method, under the
 * names given as strings.
 */
#include "engine/loc/LocTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/loc/LocalizedText.h"

namespace engine {

void RegisterLocTypes(TypeRegistry& registry) {
  registry.Component<LocalizedText>("LocalizedText")
      .Field("term", &LocalizedText::term)
      .Method("SetTerm", &LocalizedText::SetTerm);
}

}  // namespace engine
