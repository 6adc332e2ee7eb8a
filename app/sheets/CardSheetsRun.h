#pragma once
// CardSheetsRun: `--card-sheets DIR [--language CODE] [--paper a4|letter]` —
// loads the card screenshot tool's scene, adds the sheet writer to it, prints
// one line per page ("12/40 cs forest") and says when the run is over.
#include <string>
#include <vector>

#include "app/ToolRun.h"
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

class CardSheetsRun : public ToolRun {
 public:
  /// Non-owning; the world must outlive the run.
  CardSheetsRun(engine::World& world, CardSheetsDef def);

  /// Checks the output folder, loads the tool scene and starts writing. False with `error`.
  bool Start(std::string& error) override;
  [[nodiscard]] const char* Name() const override { return "card sheets"; }
  [[nodiscard]] const char* Unfinished() const override { return "every sheet was written"; }

 private:
  [[nodiscard]] bool ToolWorking() const override;
  [[nodiscard]] const char* ToolGone() const override { return "the sheet writer went away before it finished"; }
  bool CheckOutput(std::string& error) const;
  [[nodiscard]] std::vector<std::string> Languages() const;

  engine::World& world_;
  CardSheetsDef def_;
  engine::Ref<CardSheetsTool> tool_;
  engine::ScopedConnection page_, finished_;
};

}  // namespace nibblet
