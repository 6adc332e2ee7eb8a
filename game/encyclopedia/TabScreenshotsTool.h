#pragma once
// TabScreenshotsTool: a developer tool that photographs every encyclopedia
// card in every chosen language. For each language it makes that language
// current (for this run only: the choice is never stored), then for each card
// folder creates every card template in turn at the origin, lets it render,
// writes the screen as <project>/Tabs/<language>/<destination>/<card>.png and
// removes the card again. Started by TakeScreenshots; no game code calls it.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Template;
}

namespace game {

class TabScreenshotsTool : public engine::Component {
 public:
  struct TabLanguage {
    std::string language;  ///< a language name or code the game has; also the folder name
    bool skip = false;     ///< true leaves the language out
  };
  struct TabFolder {
    std::string sourceFolder;       ///< folder under "Tabs/" holding card templates ("" = "Tabs/" itself)
    std::string destinationFolder;  ///< output subfolder
  };

  static constexpr const char* kOutputFolder = "Tabs";
  static constexpr const char* kCardFolder = "Tabs";

  TabScreenshotsTool() { SetReceivesFrameCalls(false); }

  std::vector<TabLanguage> tabLanguages;
  std::vector<TabFolder> tabFolders;

  /// The folder that receives "Tabs/..."; empty: the working folder. Set by whoever runs the tool.
  void SetProjectFolder(std::string folder) { projectFolder_ = std::move(folder); }
  /// The output root as an absolute path.
  [[nodiscard]] std::string ProjectFolder() const;

  /// Starts the photographing routine; ignored while it runs.
  void TakeScreenshots();
  /// True while the routine runs (it also ends when the tool's object is deactivated or destroyed).
  [[nodiscard]] bool IsRunning() const { return routine_.IsRunning(); }

  /// After each picture is written: (pictures so far, pictures in all, language, card name).
  engine::Event<int, int, const std::string&, const std::string&> pictureTaken;
  /// Once when the routine ends: empty on success, else why it stopped.
  engine::Event<const std::string&> finished;

  /// The card templates of a folder under "Tabs/" (those whose root carries a Tab), in the
  /// order the resource loader returns them; other templates there (the frame) are left out.
  [[nodiscard]] std::vector<engine::Template*> LoadCards(const std::string& sourceFolder) const;

 private:
  engine::Routine Photograph();
  /// Every language to photograph is one the game has; false with the reason otherwise.
  bool CheckLanguages(std::string& reason) const;
  [[nodiscard]] int CountPictures() const;
  bool MakeCurrent(const std::string& language, std::string& reason) const;
  /// Creates the output folder of one language and card folder (and logs it); false with the reason.
  bool PrepareFolder(const std::string& folder, std::string& reason) const;
  /// Writes the frame drawn now; warns when this run already wrote the same file.
  bool Capture(const std::string& file, std::string& reason);
  void Finish(const std::string& reason);
  void RemoveCard();

  std::string projectFolder_;
  engine::RoutineHandle routine_;
  engine::Ref<engine::GameObject> card_;     ///< the card on screen now
  std::vector<std::string> written_;         ///< files written by this run
  std::chrono::steady_clock::time_point start_;
};

}  // namespace game
