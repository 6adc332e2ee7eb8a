/*
 * Turns each frame's log lines, opened links, snapshot values and active scene into running
 * figures and numbered faults. AfterFrame raises the frame count first, so a fault found in a
 * frame carries that frame's number. The log is read before the links because the gate passes
 * found in it decide how many links CheckLinks lets through. Cards, the index and the rate dialog
 * are remembered from one frame to the next, so each is counted or judged when it appears and not
 * again while it stays open.
 */
#include "app/automation/MonkeyWatch.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/automation/SnapshotKeys.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "game/menus/RateDialog.h"

namespace nibblet {

namespace {

// Caps the stored texts only; problemCount goes on rising past it, so the count tells whether
// faults were dropped from the list.
constexpr std::size_t kProblemsKept = 20;
/// What the game's log says at these moments (its own wording).
constexpr std::string_view kGatePassed = "[openning promo]";
constexpr std::array<std::string_view, 2> kGateShown = {"[INITIALIZING Parental Gate]",
                                                        "[INITIALIZING desktop CrosspromoScreen]"};
constexpr std::string_view kLinkRefused = "Refusing to open link";
/// Error lines a child's play may rightly cause.
constexpr std::array<std::string_view, 2> kExpectedErrors = {"Refusing to open link",
                                                             "The system could not open link"};

bool StartsWith(const std::string& text, std::string_view prefix) { return text.starts_with(prefix); }

// An unknown name gives a null JSON value, so callers test is_object() before they ask for a
// member.
nlohmann::json SnapshotValue(engine::World& world, std::string_view name) {
  for (const SnapshotKey& key : SnapshotKeys())
    if (name == key.name) return key.read(world);
  return nullptr;
}

}  // namespace

bool MonkeyWatch::ExpectedError(const std::string& text) {
  return std::any_of(kExpectedErrors.begin(), kExpectedErrors.end(),
                     [&](std::string_view prefix) { return StartsWith(text, prefix); });
}

void MonkeyWatch::AfterFrame() {
  ++figures_.frames;
  CheckLinks(ReadNewLogLines());
  CheckCard();
  CheckScene();
}

void MonkeyWatch::GameQuit() { Problem("the game quit"); }

void MonkeyWatch::Problem(const std::string& what) {
  ++figures_.problemCount;
  if (figures_.problems.size() < kProblemsKept)
    figures_.problems.push_back("frame " + std::to_string(figures_.frames) + ": " + what);
}

int MonkeyWatch::ReadNewLogLines() {
  const engine::Log& log = world_.GetLog();
  const auto& lines = log.Lines();
  // LinesWritten counts every line, while the ring holds just the latest. If 260 lines are new and
  // the ring holds 100, the last 100 are scanned and 160 are added to logLinesMissed.
  const std::uint64_t fresh = log.LinesWritten() - linesRead_;
  linesRead_ = log.LinesWritten();
  const std::size_t readable = static_cast<std::size_t>(std::min<std::uint64_t>(fresh, lines.size()));
  figures_.logLinesMissed += fresh - readable;
  // A frame that floods the log past its ring may hide an error among the lines lost.
  if (fresh > readable) Problem(std::to_string(fresh - readable) + " log lines left the ring unread (a flood of the log)");
  int passes = 0;
  for (auto it = lines.end() - static_cast<std::ptrdiff_t>(readable); it != lines.end(); ++it) {
    if (StartsWith(it->text, kGatePassed)) ++passes;
    if (StartsWith(it->text, kLinkRefused)) ++figures_.linksRefused;
    if (std::any_of(kGateShown.begin(), kGateShown.end(), [&](std::string_view s) { return it->text == s; }))
      ++figures_.gateShown;
    if (it->level == engine::LogLevel::Error && !ExpectedError(it->text)) Problem("error: " + it->text);
  }
  figures_.gatePassed += passes;
  return passes;
}

void MonkeyWatch::CheckLinks(int gatePasses) {
  // A passed gate carries out one pending action: a link, or the rate dialog, whose answer
  // may open one more link while (or as) it closes.
  int allowed = gatePasses + dialogLinks_;
  auto* app = world_.GetSystem<engine::Application>();
  if (app) {
    const auto& links = app->LinksOpened();
    // linksOpened doubles as the index of the first link not yet checked, so it must be set to the
    // list's size only after this loop.
    for (auto i = static_cast<std::size_t>(figures_.linksOpened); i < links.size(); ++i) {
      if (allowed > 0) {
        --allowed;
        // Gate passes are spent before the dialog's own link. With one pass and one dialog link,
        // allowed starts at 2: the first link leaves the dialog's 1 untouched, the second brings
        // both to 0.
        if (allowed < dialogLinks_) dialogLinks_ = allowed;
      } else {
        Problem("a link was opened without passing the gate: " + links[i]);
      }
    }
    figures_.linksOpened = static_cast<int>(links.size());
  }
  // The dialog is looked at after the links, so a link opened in the frame that closes it is still
  // covered by the allowance of the frame before.
  const auto* dialog = game::RateDialog::Existing(world_);
  const bool shown = dialog && dialog->IsShown();
  if (shown && !dialogShown_) {
    if (gatePasses == 0) Problem("the rate dialog was shown without passing the gate");
    dialogLinks_ = gatePasses > 0 ? 1 : 0;
  }
  if (!shown) dialogLinks_ = 0;
  dialogShown_ = shown;
}

void MonkeyWatch::CheckCard() {
  const nlohmann::json holder = SnapshotValue(world_, "tabHolder");
  const bool open = holder.is_object() && holder.value("opened", false);
  if (open && !cardOpen_) ++figures_.cardsOpened;
  cardOpen_ = open;
  // The index survives scene loads, so its travel count is the run's.
  const nlohmann::json index = SnapshotValue(world_, "index");
  const bool shown = index.is_object() && index.value("shown", false);
  if (shown && !indexShown_) ++figures_.indexOpened;
  indexShown_ = shown;
  // The maximum keeps the figure from falling when a snapshot lacks the value and 0 is read.
  if (index.is_object()) figures_.indexTravels = std::max(figures_.indexTravels, index.value("travels", 0));
}

void MonkeyWatch::CheckScene() {
  const std::string name = world_.GetSceneManager().GetActiveSceneName();
  if (name.empty()) return;
  auto& seen = figures_.scenesVisited;
  auto at = std::find(seen.begin(), seen.end(), name);
  // scenesVisited and sceneFrames share their indices, so a new scene is added to both. The
  // iterator is set again because push_back may move the elements.
  if (at == seen.end()) {
    seen.push_back(name);
    figures_.sceneFrames.push_back(0);
    at = seen.end() - 1;
  }
  // The scene of the start is visited before any frame has run.
  if (figures_.frames > 0) ++figures_.sceneFrames[static_cast<std::size_t>(at - seen.begin())];
}

}  // namespace nibblet
