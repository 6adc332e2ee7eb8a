// CardSheetsTool. Sections: setup; the writing routine; helpers.
#include "app/sheets/CardSheetsTool.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/localization/TranslationText.h"
#include "game/settings/SceneSettingAsset.h"

namespace nibblet {

namespace fs = std::filesystem;

namespace {

/// The Tab entry of a card template's root, or nullptr.
const engine::Json* TabOf(const engine::Template& t) {
  // A template is read as raw JSON here, so the card's data is known without creating the card.
  // The first Tab component wins.
  const auto it = t.root.find("components");
  if (it == t.root.end() || !it->is_array()) return nullptr;
  for (const engine::Json& c : *it)
    if (c.is_object() && c.value("type", std::string()) == "Tab") return &c;
  return nullptr;
}

/// The asset path of a reference field ({"asset": "path"}); empty when there is none.
std::string AssetPath(const engine::Json& component, const char* field) {
  const auto it = component.find(field);
  if (it == component.end() || !it->is_object()) return {};
  return it->value("asset", std::string());
}

// Rounds up, so a part-filled page counts as a whole one: if a page held 4 cards, 9 cards would
// give (9 + 3) / 4 = 3 pages, and 0 cards would give 0.
int CardPages(const CardSheetsTool::Habitat& h) {
  return (static_cast<int>(h.cards.size()) + SheetLayout::kCardsPerPage - 1) / SheetLayout::kCardsPerPage;
}

}  // namespace

// --- setup ---------------------------------------------------------------------------

void CardSheetsTool::Configure(std::string outputDir, std::vector<std::string> languages, Paper paper) {
  // Call this before Start. The running routine holds references into languages_, and replacing
  // the list would leave them dangling.
  outputDir_ = std::move(outputDir);
  languages_ = std::move(languages);
  paper_ = paper;
}

// Cards belong together when their scene settings have the same sceneName. The title, icon and
// index of a habitat come from the first of its cards; later ones only add themselves to the list.
std::vector<CardSheetsTool::Habitat> CardSheetsTool::GroupByHabitat(const std::vector<engine::Template*>& cards) const {
  std::vector<Habitat> habitats;
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  for (engine::Template* t : cards) {
    const engine::Json* tab = TabOf(*t);
    const std::string settingsPath = tab ? AssetPath(*tab, "sceneSettingAsset") : std::string();
    auto* settings = resources && !settingsPath.empty() ? resources->Load<game::SceneSettingAsset>(settingsPath) : nullptr;
    if (!settings) {
      GetLog().Warning("The card " + t->GetPath() + " names no scene: it is on no sheet", this);
      continue;
    }
    auto it = std::find_if(habitats.begin(), habitats.end(), [&](const Habitat& h) { return h.sceneName == settings->sceneName; });
    if (it == habitats.end())
      it = habitats.insert(habitats.end(), Habitat{settings->sceneName, settings->sceneLocalizationKey,
                                                   AssetPath(*tab, "sceneIcon"), settings->sceneIndex, {}});
    // The tab cannot be null at this point: settings are loaded only from a path that was read out
    // of it.
    it->cards.push_back({t, tab->value("tabName", std::string())});
  }
  // The sort is stable, so habitats with an equal sceneIndex stay in the order in which their
  // first cards were met.
  std::stable_sort(habitats.begin(), habitats.end(),
                   [](const Habitat& a, const Habitat& b) { return a.sceneIndex < b.sceneIndex; });
  return habitats;
}

// The 2 stands for the cover and the index page, which a habitat has whatever its number of cards.
// This must agree with the PageDone calls in WriteSheet, or the printed progress would not end at
// its total.
int CardSheetsTool::PagesPerLanguage(const std::vector<Habitat>& habitats) {
  int pages = 0;
  for (const Habitat& h : habitats) pages += 2 + CardPages(h);
  return pages;
}

// The habitats are moved into a member before the routine starts, because WriteSheet and the card
// pointers it sorts refer into that list across many frames. A second call during a run is
// ignored.
void CardSheetsTool::Start(std::vector<Habitat> habitats) {
  if (IsRunning()) return;
  habitats_ = std::move(habitats);
  routine_ = StartCoroutine(Write());
}

// --- the writing routine ----------------------------------------------------------------

engine::Routine CardSheetsTool::Write() {
  progress_ = {0, PagesPerLanguage(habitats_) * static_cast<int>(languages_.size())};
  failure_.clear();
  for (const std::string& code : languages_) {
    // Language and fonts are settled once for all sheets of a language. On failure the reason is
    // already in failure_, and the break leads to Finish like any other end.
    if (!MakeCurrent(code, failure_) || !FontsFor(code, regular_, bold_, failure_)) break;
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    for (const Habitat& habitat : habitats_) {
      // The routine takes the code and the habitat by reference. That holds because both live in
      // member lists and this loop waits for the sheet before it moves on.
      engine::RoutineHandle sheet = StartCoroutine(WriteSheet(code, habitat));
      co_await engine::WaitFor(sheet);
      // A routine returns no result to the one waiting for it, so failure_ is the channel: a
      // non-empty text stops the sheets and languages still to come.
      if (!failure_.empty()) break;
    }
    if (!failure_.empty()) break;
  }
  Finish(failure_);
}

// Writes one PDF in the order cover, card pages, index. The index has to come last because its
// entries are collected while the card pages are made. An early return always leaves a reason in
// failure_.
engine::Routine CardSheetsTool::WriteSheet(const std::string& code, const Habitat& habitat) {
  const auto* loc = GetWorld().GetSystem<engine::Localization>();
  SheetDocument doc(SheetLayout(paper_), regular_, bold_);
  if (!OpenSheet(doc, code, habitat, failure_)) co_return;
  const std::string title = loc->GetTranslation(habitat.titleTerm);
  doc.AddCover(title, CoverFile(habitat));
  PageDone(code, habitat);
  std::vector<const Card*> order;
  std::vector<SheetCard> cards = NamedInOrder(habitat, order);
  std::vector<SheetIndexEntry> index;
  for (std::size_t first = 0; first < order.size(); first += SheetLayout::kCardsPerPage) {
    const std::size_t end = std::min(order.size(), first + SheetLayout::kCardsPerPage);
    std::vector<SheetCard> page;
    for (std::size_t i = first; i < end; ++i) {
      // The picture is written straight into cards[i] over several frames, so the cards vector
      // must not grow or shrink during this loop.
      engine::RoutineHandle photo = StartCoroutine(Photograph(*order[i]->cardTemplate, cards[i].picture));
      co_await engine::WaitFor(photo);
      if (!failure_.empty()) co_return;
      // The cover is page 1, so cards begin on page 2. If a page held 4 cards, the one at position
      // 9 would have first = 8 and land on page 2 + 8 / 4 = 4. The name is copied here before the
      // next line moves the card away.
      index.push_back({cards[i].name, 2 + static_cast<int>(first) / SheetLayout::kCardsPerPage});
      page.push_back(std::move(cards[i]));
    }
    doc.AddCardPage(page);
    PageDone(code, habitat);
  }
  doc.AddIndexPage(loc->GetTranslation(kIndexTitleTerm), title, index);
  if (!doc.Close(failure_)) {
    failure_ = habitat.sceneName + " in " + code + ": " + failure_;
    co_return;
  }
  PageDone(code, habitat);
}

// Only one card exists at a time, held in card_. When the capture fails the card is left standing,
// and Finish removes it.
engine::Routine CardSheetsTool::Photograph(engine::Template& cardTemplate, SheetImage& picture) {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  card_ = resources->Instantiate(cardTemplate, engine::Vector3{}, engine::Quaternion::Identity());
  if (!card_) {
    failure_ = "the card " + cardTemplate.GetPath() + " cannot be created (see the log)";
    co_return;
  }
  // As the screenshot tool does: three frames to settle, then the picture.
  for (int f = 0; f < 3; ++f) co_await engine::WaitForEndOfFrame();
  if (!Capture(picture, failure_)) co_return;
  RemoveCard();
  co_await engine::WaitForEndOfFrame();
  co_await engine::WaitForEndOfFrame();
}

// The count goes up before the event is sent, so the first page is reported as 1. It runs on
// across sheets and languages.
void CardSheetsTool::PageDone(const std::string& code, const Habitat& habitat) {
  pageWritten.Invoke(++progress_.first, progress_.second, code, habitat.sceneName);
}

// --- helpers --------------------------------------------------------------------------------

std::vector<SheetCard> CardSheetsTool::NamedInOrder(const Habitat& habitat, std::vector<const Card*>& order) const {
  // Returns the cards with their names and fills order with the matching card data: entry i of
  // both is the same card. The pointers lead into habitat.cards, so the habitat must outlive them.
  const auto* loc = GetWorld().GetSystem<engine::Localization>();
  std::vector<std::pair<std::string, const Card*>> named;
  for (const Card& c : habitat.cards) named.emplace_back(loc->GetTranslation(c.nameTerm), &c);
  // The index's order: the current language's collation of the translated names.
  std::stable_sort(named.begin(), named.end(),
                   [loc](const auto& a, const auto& b) { return loc->Compare(a.first, b.first) < 0; });
  std::vector<SheetCard> cards;
  order.clear();
  for (auto& [name, card] : named) {
    // The picture stays empty until Photograph fills it.
    cards.push_back({name, {}});
    order.push_back(card);
  }
  return cards;
}

// Titles, card names and their sorting all use the current language, so this must succeed before a
// sheet is begun.
bool CardSheetsTool::MakeCurrent(const std::string& code, std::string& reason) const {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  // For this run only: printing must not change the player's saved language.
  if (loc && loc->SetCurrentLanguageCode(code, false)) return true;
  reason = "the game has no language \"" + code + "\"";
  return false;
}

// Looks up the regular font first, then the bold one. If only the bold is missing, regular has
// already been overwritten, so the results count only when this returns true.
bool CardSheetsTool::FontsFor(const std::string& code, SheetFont& regular, SheetFont& bold, std::string& reason) const {
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  for (const bool isBold : {false, true}) {
    const std::string name(game::TranslationText::FontNameFor(code, isBold));
    engine::Ref<engine::Font> font = render ? render->Text().LoadFont(name) : engine::Ref<engine::Font>();
    if (!font) {
      reason = "the font table has no font \"" + name + "\" for " + code;
      return false;
    }
    (isBold ? bold : regular) = SheetFont{font->File(), font->FaceIndex()};
  }
  return true;
}

bool CardSheetsTool::OpenSheet(SheetDocument& doc, const std::string& code, const Habitat& habitat,
                               std::string& reason) const {
  // Each language has its own folder, with one file per habitat. Grouping leaves no two habitats
  // with the same sceneName, so sheets of one run do not overwrite each other.
  const fs::path folder = fs::path(outputDir_) / code;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder, ec)) {
    reason = "cannot create the folder " + folder.string() + (ec ? ": " + ec.message() : std::string(": a file is in the way"));
    return false;
  }
  const auto* loc = GetWorld().GetSystem<engine::Localization>();
  return doc.Open((folder / (habitat.sceneName + ".pdf")).string(), loc->GetTranslation(habitat.titleTerm), reason);
}

// A missing picture does not stop the run: the result is then empty and the cover is made without
// a file. Only an icon that is named but not found is logged.
std::string CardSheetsTool::CoverFile(const Habitat& habitat) const {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  if (!resources || habitat.iconPath.empty()) return {};
  // The picture baked at print size when there is one; the screen-sized one prints soft.
  std::string file = resources->FindFile(std::string(kPrintFolder) + "/" + habitat.iconPath, {".png"});
  if (file.empty()) file = resources->FindFile(habitat.iconPath, {".png"});
  if (file.empty()) GetLog().Warning("No picture for the cover of " + habitat.sceneName, this);
  return file;
}

// Reads back the whole drawn frame and cuts out the rectangle covered by the card's Paper sprite.
// The card must therefore have been drawn already, which is why Photograph waits before calling
// this.
bool CardSheetsTool::Capture(SheetImage& picture, std::string& reason) const {
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  auto* camera = GetWorld().FindObjectOfType<engine::Camera>();
  engine::GameObject* card = card_.Get();
  if (!render || !render->Device() || !camera || !card) {
    reason = "nothing is drawn in this run (no render device or camera)";
    return false;
  }
  engine::SpriteRenderer* paper = nullptr;
  for (auto* r : card->GetComponentsInChildren<engine::SpriteRenderer>())
    if (r->GetGameObject().GetName() == "Paper") paper = r;
  if (!paper) {
    reason = "the card " + card->GetName() + " has no paper to cut along";
    return false;
  }
  SheetImage screen;
  engine::IntSize size;
  if (!render->Device()->ReadPixels(screen.rgba, size)) {
    reason = "cannot read the drawn card back";
    return false;
  }
  screen.width = size.width;
  screen.height = size.height;
  // Screen points are from the bottom left, picture rows from the top.
  const engine::Bounds b = paper->GetBounds();
  // Two opposite corners are enough to give the rectangle on screen.
  const engine::Vector3 low = camera->WorldToScreenPoint(b.Min()), high = camera->WorldToScreenPoint(b.Max());
  const int x0 = static_cast<int>(std::lround(low.x)), x1 = static_cast<int>(std::lround(high.x));
  // Flips the y axis, so the upper edge comes from high.y: in a frame 1080 high, high.y = 1000
  // gives top = 80 and low.y = 100 gives bottom = 980, a cut 900 rows tall.
  const int top = size.height - static_cast<int>(std::lround(high.y));
  const int bottom = size.height - static_cast<int>(std::lround(low.y));
  picture = screen.Crop(x0, top, x1 - x0, bottom - top);
  if (picture.Empty()) {
    reason = "the card " + card->GetName() + " is not on screen";
    return false;
  }
  return true;
}

// May be called with no card present, as Finish does after a run in which the last card is already
// gone.
void CardSheetsTool::RemoveCard() {
  if (engine::GameObject* card = card_.Get()) Destroy(*card);
  card_.Reset();
}

// The common end of success and failure; an empty reason means success. The event goes last, when
// the card has been removed and the error logged.
void CardSheetsTool::Finish(const std::string& reason) {
  RemoveCard();
  if (!reason.empty()) GetLog().Error("Card sheets stopped: " + reason, this);
  finished.Invoke(reason);
}

}  // namespace nibblet
