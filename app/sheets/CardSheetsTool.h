#pragma once
// CardSheetsTool: writes the printable card sheets — for each chosen language
// and each habitat that has cards, <output>/<language>/<habitat>.pdf with a
// cover (the habitat's name and picture), the habitat's cards four to a page
// in the language's collation order, and an index page. Each card is drawn
// the way the card screenshot tool draws it (created at the origin in the tool
// scene, photographed after three frames), on a drawing surface the size of
// the printed card at print resolution. The language is made current for this
// run only. Started by Start; the run that owns it watches the two events.
#include <string>
#include <utility>
#include <vector>

#include "app/sheets/SheetDocument.h"
#include "app/sheets/SheetLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Template;
}

namespace nibblet {

class CardSheetsTool : public engine::Component {
 public:
  /// One card: its template and what its Tab says about it.
  struct Card {
    engine::Template* cardTemplate = nullptr;
    std::string nameTerm;
  };
  /// One habitat (a playable scene) and its cards.
  struct Habitat {
    std::string sceneName;   ///< also the sheet's file name
    std::string titleTerm;   ///< the scene's title term
    std::string iconPath;    ///< resource path of the scene's picture
    int sceneIndex = 0;
    std::vector<Card> cards;
  };

  static constexpr const char* kIndexTitleTerm = "INDEX/TITLE";
  /// Resource folder of pictures baked again at print size (same paths inside).
  static constexpr const char* kPrintFolder = "print";

  CardSheetsTool() { SetReceivesFrameCalls(false); }

  /// Where the sheets go, the language codes to print (in order) and the paper.
  void Configure(std::string outputDir, std::vector<std::string> languages, Paper paper);
  /// The habitats of these card templates, by scene number, each card once. Cards whose
  /// Tab names no scene settings are left out (and logged).
  std::vector<Habitat> GroupByHabitat(const std::vector<engine::Template*>& cards) const;
  /// Starts writing the sheets of `habitats`; ignored while it runs.
  void Start(std::vector<Habitat> habitats);
  [[nodiscard]] bool IsRunning() const { return routine_.IsRunning(); }

  /// Pages in one language's sheets: a cover, the card pages and an index for each habitat.
  static int PagesPerLanguage(const std::vector<Habitat>& habitats);

  /// After each page: (pages so far, pages in all, language code, habitat).
  engine::Event<int, int, const std::string&, const std::string&> pageWritten;
  /// Once when the run ends: empty on success, else why it stopped.
  engine::Event<const std::string&> finished;

 private:
  engine::Routine Write();
  /// One habitat's sheet in the current language; a failure is left in failure_.
  engine::Routine WriteSheet(const std::string& code, const Habitat& habitat);
  /// Shows one card, photographs it into `picture` and takes it away again.
  engine::Routine Photograph(engine::Template& cardTemplate, SheetImage& picture);
  void PageDone(const std::string& code, const Habitat& habitat);
  /// The cards of a habitat in the current language's collation order, named.
  std::vector<SheetCard> NamedInOrder(const Habitat& habitat, std::vector<const Card*>& order) const;
  bool MakeCurrent(const std::string& code, std::string& reason) const;
  /// The game's regular and bold fonts for a language; false with the reason.
  bool FontsFor(const std::string& code, SheetFont& regular, SheetFont& bold, std::string& reason) const;
  bool OpenSheet(SheetDocument& doc, const std::string& code, const Habitat& habitat, std::string& reason) const;
  /// The card on screen now, cut out along its paper; false with the reason.
  bool Capture(SheetImage& picture, std::string& reason) const;
  [[nodiscard]] std::string CoverFile(const Habitat& habitat) const;
  void Finish(const std::string& reason);
  void RemoveCard();

  std::string outputDir_;
  std::vector<std::string> languages_;
  Paper paper_ = Paper::A4;
  std::vector<Habitat> habitats_;
  engine::RoutineHandle routine_;
  engine::Ref<engine::GameObject> card_;        ///< the card on screen now
  SheetFont regular_, bold_;                    ///< the current language's fonts
  std::pair<int, int> progress_;                ///< pages written, pages in all
  std::string failure_;                         ///< why the run stops; empty while it goes on
};

}  // namespace nibblet
