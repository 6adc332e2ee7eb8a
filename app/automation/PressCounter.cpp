/*
 * Writes the five counts as one JSON object, keyed by name.
 */
#include "app/automation/PressCounter.h"

namespace nibblet {

nlohmann::json PressCounter::ToJson() const {
  return {{"enters", enters}, {"exits", exits}, {"downs", downs}, {"ups", ups}, {"clicks", clicks}};
}

}  // namespace nibblet
