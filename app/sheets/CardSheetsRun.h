#pragma once
// CardSheetsRun: `--card-sheets DIR [--language CODE] [--paper a4|letter]` —
// loads the card screenshot tool's scene, adds the sheet writer to it, prints
// one line per page ("12/40 cs forest") and says when the run is over.
#include <string>
#include <vector>

#include "app/sheets/SheetLayout.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class World;
}

namespace nibblet {

class CardSheetsTool;

struct CardSheetsDef {
  std::string outputDir;
  std::string language;  ///< one language code; empty: every language of the game
  Paper paper = Paper::A4;
};

class CardSheetsRun {
 public:
  /// Non-owning; the world must outlive the run.
  CardSheetsRun(engine::World& world, CardSheetsDef def);

  /// Checks the output folder, loads the tool scene and starts writing. False with `error`.
  bool Start(std::string& error);
  /// Before and after each frame: true while sheets are still being written.
  bool Running();
  /// Ends a run that cannot go on (the game quit, a frame limit); nothing once it is over.
  void Abandon(const std::string& reason);
  /// 0 once every sheet was written, 1 when the run stopped or has not finished.
  [[nodiscard]] int ExitCode() const { return done_ && failure_.empty() ? 0 : 1; }
  [[nodiscard]] const std::string& Failure() const { return failure_; }

 private:
  bool CheckOutput(std::string& error) const;
  [[nodiscard]] std::vector<std::string> Languages() const;

  engine::World& world_;
  CardSheetsDef def_;
  engine::Ref<CardSheetsTool> tool_;
  engine::ScopedConnection page_, finished_;
  bool done_ = false;
  std::string failure_;
};

}  // namespace nibblet
