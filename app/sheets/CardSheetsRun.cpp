/*
 * Checks a request for card sheets and sets the writer going. Start tests the output folder and
 * the language first, so a bad request fails before the tool scene is loaded. It then gathers the
 * cards of the scene's tab folders into one list, has CardSheetsTool group them by habitat and
 * hands the groups back to it to write. From there the tool works frame by frame, and its two
 * events bring back a printed line per page and the end of the run.
 */
#include "app/sheets/CardSheetsRun.h"

#include <cstdio>
#include <filesystem>

#include "app/sheets/CardSheetsTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/loc/Localization.h"
#include "game/encyclopedia/TabScreenshotsTool.h"

namespace nibblet {

namespace fs = std::filesystem;

CardSheetsRun::CardSheetsRun(engine::World& world, CardSheetsDef def) : world_(world), def_(std::move(def)) {}

bool CardSheetsRun::CheckOutput(std::string& error) const {
  std::error_code ec;
  if (def_.outputDir.empty()) {
    error = "no output folder given";
    return false;
  }
  if (fs::exists(def_.outputDir, ec) && !fs::is_directory(def_.outputDir, ec)) {
    error = def_.outputDir + " is not a folder";
    return false;
  }
  // The return value is no use here: it is also false when the folder already exists. The error
  // code and a second look at the path decide instead.
  fs::create_directories(def_.outputDir, ec);
  if (ec || !fs::is_directory(def_.outputDir, ec)) {
    error = "cannot create the folder " + def_.outputDir + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  return true;
}

std::vector<std::string> CardSheetsRun::Languages() const {
  if (!def_.language.empty()) return {def_.language};
  const auto* loc = world_.GetSystem<engine::Localization>();
  return loc ? loc->GetLanguageCodes() : std::vector<std::string>{};
}

bool CardSheetsRun::Start(std::string& error) {
  if (!CheckOutput(error)) return false;
  auto* resources = world_.GetSystem<engine::Resources>();
  const auto* loc = world_.GetSystem<engine::Localization>();
  if (!resources || !loc) {
    error = "this run has no resources or texts";
    return false;
  }
  if (!def_.language.empty() && !loc->HasLanguage(def_.language)) {
    error = "no language \"" + def_.language + "\"";
    return false;
  }
  // The card screenshot tool's scene: its camera, and its list of cards.
  game::TabScreenshotsTool* shots = LoadToolScene(world_, error);
  if (!shots) return false;
  std::vector<engine::Template*> cards;
  for (const auto& folder : shots->tabFolders)
    for (engine::Template* t : shots->LoadCards(folder.sourceFolder)) cards.push_back(t);
  CardSheetsTool& tool = shots->GetGameObject().AddComponent<CardSheetsTool>();
  tool_ = &tool;
  std::error_code ec;
  tool.Configure(fs::absolute(def_.outputDir, ec).string(), Languages(), def_.paper);
  auto habitats = tool.GroupByHabitat(cards);
  // Cards that name no scene are dropped by the grouping, so this can be empty even when the
  // folders held cards.
  if (habitats.empty()) {
    error = "there are no cards to print";
    return false;
  }
  // Both listeners are connected before the tool starts, so no page and no early failure goes
  // unheard. The finished event carries an empty reason when all sheets were written.
  page_ = tool.pageWritten.AddListener([](int n, int total, const std::string& language, const std::string& habitat) {
    std::printf("%d/%d %s %s\n", n, total, language.c_str(), habitat.c_str());
    std::fflush(stdout);
  });
  finished_ = tool.finished.AddListener([this](const std::string& reason) { Abandon(reason); });
  tool.Start(std::move(habitats));
  return true;
}

bool CardSheetsRun::ToolWorking() const { return tool_ && tool_->IsRunning(); }

}  // namespace nibblet
