/*
 * Tells the type registry which screenshot components, assets, structs and enums exist, pairing a
 * name with a pointer to each listed member. Structs and the enum are registered ahead of the
 * component or asset whose members use them. The strings are independent of the C++ identifiers,
 * so renaming a member leaves its registered name as it was, and a new member needs its own Field
 * entry here to be registered.
 */
#include "game/encyclopedia/ScreenshotTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/encyclopedia/Screenshot.h"
#include "game/encyclopedia/ScreenshotLanguage.h"
#include "game/encyclopedia/ScreenshotTool.h"
#include "game/encyclopedia/ScreenshotToolAsset.h"
#include "game/encyclopedia/ScreenshotToolUIHelper.h"
#include "game/encyclopedia/TabScreenshotsTool.h"

namespace game {

void RegisterScreenshotTypes(engine::TypeRegistry& registry) {
  using Tool = TabScreenshotsTool;
  registry.Struct<Tool::TabLanguage>("TabLanguage")
      .Field("language", &Tool::TabLanguage::language)
      .Field("skip", &Tool::TabLanguage::skip);
  registry.Struct<Tool::TabFolder>("TabFolder")
      .Field("sourceFolder", &Tool::TabFolder::sourceFolder)
      .Field("destinationFolder", &Tool::TabFolder::destinationFolder);
  // TakeScreenshots is registered as a method, so it is known by name just as the two lists are.
  registry.Component<Tool>("TabScreenshotsTool")
      .Field("tabLanguages", &Tool::tabLanguages)
      .Field("tabFolders", &Tool::tabFolders)
      .Method("TakeScreenshots", &Tool::TakeScreenshots);

  // The numbers repeat the values of Screenshot::Type by hand, STEAM being 2 in both places, so a
  // change to the enum has to be made here too.
  registry.Enum<Screenshot::Type>("Type", {{"APPLE", 0}, {"ANDROID", 1}, {"STEAM", 2}, {"MAC", 3}});
  registry.Struct<Screenshot>("Screenshot")
      .Field("type", &Screenshot::type)
      .Field("resolution", &Screenshot::resolution)
      .Field("androidFolderName", &Screenshot::androidFolderName)
      .Field("useDesktopUI", &Screenshot::useDesktopUI);
  registry.Struct<ScreenshotLanguage>("ScreenshotLanguage")
      .Field("localizationName", &ScreenshotLanguage::localizationName)
      .Field("appleName", &ScreenshotLanguage::appleName)
      .Field("androidName", &ScreenshotLanguage::androidName)
      .Field("steamName", &ScreenshotLanguage::steamName);
  registry.Asset<ScreenshotToolAsset>("ScreenshotToolAsset")
      .Field("screenshots", &ScreenshotToolAsset::screenshots)
      .Field("screenshotLanguages", &ScreenshotToolAsset::screenshotLanguages)
      .Field("fileNamePrefix", &ScreenshotToolAsset::fileNamePrefix);
  registry.Component<ScreenshotTool>("ScreenshotTool")
      .Field("asset", &ScreenshotTool::asset)
      .Field("screenshotIndex", &ScreenshotTool::screenshotIndex)
      .Field("optionalDescription", &ScreenshotTool::optionalDescription)
      .Field("cameraPosition", &ScreenshotTool::cameraPosition);
  // The events are registered as ordinary fields.
  registry.Component<ScreenshotToolUIHelper>("ScreenshotToolUIHelper")
      .Field("onStart", &ScreenshotToolUIHelper::onStart)
      .Field("onDesktopUI", &ScreenshotToolUIHelper::onDesktopUI)
      .Field("onMobileUI", &ScreenshotToolUIHelper::onMobileUI);
}

}  // namespace game
