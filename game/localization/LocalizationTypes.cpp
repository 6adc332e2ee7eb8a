/*
 * Makes both components known to scene data by name; TranslationText registers no field because it
 * finds its text element itself in Awake.
 */
#include "game/localization/LocalizationTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/localization/ShowIfLocalized.h"
#include "game/localization/TranslationText.h"

namespace game {

void RegisterLocalizationTypes(engine::TypeRegistry& registry) {
  registry.Component<TranslationText>("TranslationText");
  registry.Component<ShowIfLocalized>("ShowIfLocalized").Field("term", &ShowIfLocalized::term);
}

}  // namespace game
