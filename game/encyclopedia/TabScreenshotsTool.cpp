// TabScreenshotsTool. Sections: setup and checks; the photographing routine; helpers.
#include "game/encyclopedia/TabScreenshotsTool.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"
#include "engine/loc/Localization.h"
#include "engine/render/RenderSystem.h"
#include "game/encyclopedia/Tab.h"

namespace game {

namespace fs = std::filesystem;

namespace {

/// Seconds in the shortest text that reads back as the same float ("2.5", "0.8333333").
std::string SecondsText(double seconds) {
  char buf[32];
  // The narrowing to float gives the short digits; a double would print up to 17. to_chars writes
  // no terminator, so `end` bounds the string.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(seconds));
  return ec == std::errc() ? std::string(buf, end) : std::to_string(seconds);
}

/// Whether a template's root entry carries a Tab (or a registered type derived from it).
bool RootHasTab(const engine::Template& t, const engine::TypeRegistry* registry) {
  const auto it = t.root.find("components");
  if (it == t.root.end() || !it->is_array()) return false;
  // Null without a registry or when Tab is not registered; the test below then falls back to
  // comparing the type name with "Tab", which does not recognise derived types.
  const engine::TypeInfo* tab = registry ? registry->Find(typeid(Tab)) : nullptr;
  return std::any_of(it->begin(), it->end(), [&](const engine::Json& c) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return false;
    const std::string& name = c["type"].get_ref<const std::string&>();
    const engine::TypeInfo* info = registry ? registry->Find(name) : nullptr;
    return info && tab ? info->IsA(*tab) : name == "Tab";
  });
}

}  // namespace

// --- setup and checks -----------------------------------------------------

std::string TabScreenshotsTool::ProjectFolder() const {
  std::error_code ec;
  // The error_code overloads keep a failing file system call from throwing. lexically_normal works
  // on the text alone, so the folder need not exist yet.
  const fs::path root = projectFolder_.empty() ? fs::current_path(ec) : fs::path(projectFolder_);
  return fs::absolute(root, ec).lexically_normal().string();
}

void TabScreenshotsTool::TakeScreenshots() {
  // A second routine would share card_, written_ and start_ with the first.
  if (IsRunning()) return;
  routine_ = StartCoroutine(Photograph());
}

std::vector<engine::Template*> TabScreenshotsTool::LoadCards(const std::string& sourceFolder) const {
  std::vector<engine::Template*> out;
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (!resources) return out;
  // "Animals" gives "Tabs/Animals", and an empty name gives "Tabs" without a trailing slash.
  const std::string folder = sourceFolder.empty() ? kCardFolder : std::string(kCardFolder) + "/" + sourceFolder;
  const auto* registry = GetWorld().GetSystem<engine::TypeRegistry>();
  for (engine::Asset* a : resources->LoadAll(folder, typeid(engine::Template)))
    if (auto* t = dynamic_cast<engine::Template*>(a); t && RootHasTab(*t, registry)) out.push_back(t);
  return out;
}

bool TabScreenshotsTool::CheckLanguages(std::string& reason) const {
  const auto* loc = GetWorld().GetSystem<engine::Localization>();
  for (const TabLanguage& l : tabLanguages) {
    // A skipped entry may name a language the game lacks without stopping the run.
    if (l.skip) continue;
    if (!loc || !loc->HasLanguage(l.language)) {
      reason = "the game has no language \"" + l.language + "\"";
      return false;
    }
  }
  return true;
}

// Multiplies cards by unskipped languages: folders of 4 and 6 cards in 2 languages give 20. A
// folder listed twice counts twice, as it is also photographed twice.
int TabScreenshotsTool::CountPictures() const {
  int cards = 0;
  for (const TabFolder& f : tabFolders) cards += static_cast<int>(LoadCards(f.sourceFolder).size());
  const auto languages = std::count_if(tabLanguages.begin(), tabLanguages.end(), [](auto& l) { return !l.skip; });
  return cards * static_cast<int>(languages);
}

// --- the photographing routine ----------------------------------------------

engine::Routine TabScreenshotsTool::Photograph() {
  start_ = std::chrono::steady_clock::now();
  written_.clear();
  std::string reason;
  // Checked for the whole list before the first picture, so a misspelt last language stops the run
  // before anything is written.
  if (!CheckLanguages(reason)) {
    Finish(reason);
    co_return;
  }
  // May be null, but LoadCards then returns an empty list, so the loop body that uses it never
  // runs.
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  const int total = CountPictures();
  int taken = 0;
  // Copies: the lists may be edited while the routine waits.
  const std::vector<TabLanguage> languages = tabLanguages;
  const std::vector<TabFolder> folders = tabFolders;
  for (const TabLanguage& language : languages) {
    if (language.skip) continue;
    if (!MakeCurrent(language.language, reason)) {
      Finish(reason);
      co_return;
    }
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    for (const TabFolder& folder : folders) {
      // With project folder /work, language "en" and destination "Animals" this is
      // /work/Tabs/en/Animals; an empty destination puts the pictures straight into the language
      // folder.
      const fs::path full = fs::path(ProjectFolder()) / kOutputFolder / language.language / folder.destinationFolder;
      if (!PrepareFolder(full.string(), reason)) {
        Finish(reason);
        co_return;
      }
      for (engine::Template* cardTemplate : LoadCards(folder.sourceFolder)) {
        const std::string name = cardTemplate->GetName();
        card_ = resources->Instantiate(*cardTemplate, engine::Vector3{}, engine::Quaternion::Identity());
        if (!card_) {
          Finish("the card " + cardTemplate->GetPath() + " cannot be created (see the log)");
          co_return;
        }
        // Capture takes the frame as drawn, so the new card needs frames in which to start and
        // render before the picture.
        for (int i = 0; i < 3; ++i) co_await engine::WaitForEndOfFrame();
        if (!Capture((full / (name + ".png")).string(), reason)) {
          Finish(reason);
          co_return;
        }
        // Incremented before the call, so listeners get 1 for the first picture.
        pictureTaken.Invoke(++taken, total, language.language, name);
        co_await engine::WaitForEndOfFrame();
        co_await engine::WaitForEndOfFrame();
        RemoveCard();
        // These frames let the removed card leave the screen before the next one is created;
        // otherwise it could show in the next picture.
        co_await engine::WaitForEndOfFrame();
        co_await engine::WaitForEndOfFrame();
      }
    }
  }
  // A steady clock does not jump when the system time is changed during a long run.
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
  GetLog().Info("Screenshots finished, time: " + SecondsText(elapsed.count()) + "s", this);
  Finish({});
}

// --- helpers ---------------------------------------------------------------------

bool TabScreenshotsTool::MakeCurrent(const std::string& language, std::string& reason) const {
  // The text is tried as a language code first and as a language name only if that fails. Without
  // a localization system the call fails.
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  // For this run only: photographing must not change the player's saved language.
  if (loc && (loc->SetCurrentLanguageCode(language, false) || loc->SetCurrentLanguage(language, false))) return true;
  reason = "the language \"" + language + "\" could not be made current";
  return false;
}

bool TabScreenshotsTool::PrepareFolder(const std::string& folder, std::string& reason) const {
  GetLog().Info(folder, this);
  std::error_code ec;
  // The return value is no use here: it is also false when the folder already exists. Only the
  // error code tells of a failure.
  fs::create_directories(folder, ec);
  // Also catches a path that exists but is not a folder; if no error code is set then, the message
  // says a file is in the way.
  if (!ec && fs::is_directory(folder, ec)) return true;
  reason = "cannot create the folder " + folder + (ec ? ": " + ec.message() : std::string(": a file is in the way"));
  return false;
}

bool TabScreenshotsTool::Capture(const std::string& file, std::string& reason) {
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  if (!render || !render->Device()) {
    reason = "nothing is drawn in this run (no render device)";
    return false;
  }
  // Two folders with the same destination can hold cards of the same name. Photograph clears the
  // list at its start, so replacing a picture from an earlier run gives no warning.
  if (std::find(written_.begin(), written_.end(), file) != written_.end())
    GetLog().Warning("Two cards are named alike: " + file + " is written again, the later card replaces the earlier", this);
  else written_.push_back(file);
  std::string error;
  if (render->SaveScreenshot(file, error)) return true;
  reason = "cannot write " + file + ": " + error;
  return false;
}

void TabScreenshotsTool::RemoveCard() {
  // Finish calls this on success and failure alike, so there may be no card left to destroy.
  if (engine::GameObject* card = card_.Get()) Destroy(*card);
  card_.Reset();
}

// Photograph calls this before each of its returns and at its end; an empty reason means success
// and logs no error.
void TabScreenshotsTool::Finish(const std::string& reason) {
  // A failed Capture leaves its card on screen, so the card is removed here, before listeners hear
  // that the run has ended.
  RemoveCard();
  if (!reason.empty()) GetLog().Error("Screenshots stopped: " + reason, this);
  finished.Invoke(reason);
}

}  // namespace game
