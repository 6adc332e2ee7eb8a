/*
 * Drives the game with random input for a set number of frames and reports what came of it. The
 * caller runs BeforeFrame, the frame itself, then AfterFrame: BeforeFrame tops up plan_ with
 * weighted actions and injects the step that is due, while AfterFrame lets watch_ look at the
 * result and prints memory and live counts at intervals. The frame count, the faults and the
 * scenes visited live in watch_, so both calls are needed for the run to reach its end. Report
 * sets the figures kept after warm-up beside those at the moment it is called.
 */
#include "app/automation/Monkey.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Event.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/input/Input.h"
#include "engine/loc/Localization.h"

namespace nibblet {

namespace {

/// Keeps the monkey's draws apart from the game's, which start from the same seed.
constexpr std::uint64_t kMonkeyStream = 0x6d6f6e6b6579ULL;
// Limits the redraws when the drawn action cannot act, for example a button tap with no button on
// the screen.
constexpr int kDrawsPerChoice = 8;
/// Chance per frame that a new action starts while others still run: hands press
/// everywhere at once.
constexpr float kOverlap = 0.04f;

std::string Megabytes(long kb) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f MB", static_cast<double>(kb) / 1024.0);
  return buf;
}

/// The heap figure reads 0 where the allocator does not report it (under a sanitizer).
std::string Heap(long kb) { return kb > 0 ? ", heap " + Megabytes(kb) : std::string(); }

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

// context_ is built from random_, so random_ must stay declared before it in the class. done_ gets
// one counter per row of the action table, in the same order.
Monkey::Monkey(engine::World& world, MonkeyDef def)
    : world_(world),
      def_(def),
      random_(def.seed ^ kMonkeyStream),
      context_(world, def.platform, random_),
      watch_(world),
      done_(MonkeyActions().size()) {}

bool Monkey::BeforeFrame() {
  if (watch_.Figures().frames >= def_.frames) return false;
  // The overlap draw happens only while a plan that is not exclusive is still running. Adding or
  // reordering draws here shifts every later choice, so the same seed would then give a different
  // run.
  if (plan_.Empty() || (!plan_.IsExclusive() && random_.Value() < kOverlap)) PlanNext();
  MonkeyStep step = plan_.Next();
  if (!step.language.empty())
    if (auto* loc = world_.GetSystem<engine::Localization>()) loc->SetCurrentLanguageCode(step.language, false);
  for (auto& e : step.events) context_.injector.Inject(std::move(e));
  return true;
}

void Monkey::AfterFrame() {
  watch_.AfterFrame();
  const long long frames = watch_.Figures().frames;
  // At least 1, so the remainder below never divides by zero on runs under ten frames. With 1000
  // frames the lines come at 100, 200 and so on to 900; the last frame is left to Report.
  const long long tenth = std::max(1LL, def_.frames / 10);
  if (frames % tenth != 0 || frames >= def_.frames) return;
  // Each tenth of the run says where memory stands, so a long run shows its trend (and how
  // far it got) before it ends; the first is the warm-up the end is compared with.
  const ProcessMemory now = ProcessMemory::Read();
  const LiveCounts counts = ReadCounts();
  if (frames == tenth) {
    warmUp_ = now;
    warmUpCounts_ = counts;
  }
  std::printf("monkey: frame %lld of %lld: resident %s%s; live: %s\n", frames, def_.frames,
              Megabytes(now.residentKb).c_str(), Heap(now.heapInUseKb).c_str(), Describe(counts).c_str());
  // Without the flush, output sent to a pipe or file could sit in the buffer and be lost if the
  // game crashes.
  std::fflush(stdout);
}

// A count whose system or render device is absent stays 0, so a zero can also mean there was
// nothing to ask.
Monkey::LiveCounts Monkey::ReadCounts() const {
  LiveCounts c;
  c.components = world_.LiveComponentCount();
  c.routines = world_.Routines().Count();
  c.listeners = engine::LiveListenerCount();
  if (auto* render = world_.GetSystem<engine::RenderSystem>()) {
    c.texts = render->Text().CacheSize();
    c.fonts = render->Text().OpenFontCount();
    if (const engine::RenderDevice* device = render->Device()) {
      c.textures = device->TextureCount();
      c.scaledBytes = device->ScaledCopyBytes();
      c.faces = device->FontFaceCount();
    }
  }
  if (auto* audio = world_.GetSystem<engine::AudioSystem>()) c.voices = audio->GetVoiceCount();
  return c;
}

std::string Monkey::Describe(const LiveCounts& c) {
  return std::to_string(c.components) + " components, " + std::to_string(c.routines) + " routines, " +
         std::to_string(c.listeners) + " event listeners, " + std::to_string(c.textures) + " textures, " +
         std::to_string(c.texts) + " cached texts, " + std::to_string(c.fonts) + " open font sizes on " +
         std::to_string(c.faces) + " faces, " + Megabytes(static_cast<long>(c.scaledBytes / 1024)) +
         " of scaled copies, " + std::to_string(c.voices) + " voices";
}

// Subtracts weights from the pick until it drops below zero. With the weights 18, 16 and 12 at the
// head of the table, a pick of 40 goes to 22, then 6, then -6, and so takes the third action.
void Monkey::PlanNext() {
  const auto actions = MonkeyActions();
  int total = 0;
  for (const auto& a : actions) total += a.weight;
  for (int draw = 0; draw < kDrawsPerChoice; ++draw) {
    int pick = random_.Range(0, total);
    for (std::size_t i = 0; i < actions.size(); ++i) {
      if ((pick -= actions[i].weight) >= 0) continue;
      // A refusing action has added nothing to the plan, so a fresh draw over the whole table can
      // follow. Only actions that acted are counted in done_.
      if (!actions[i].plan(context_, plan_)) break;
      ++done_[i];
      return;
    }
  }
  plan_.Reserve(1);
}

// Reads memory and live counts when called, so it belongs at the end of the run while the world
// still exists.
std::string Monkey::Report() const {
  const MonkeyFigures& f = watch_.Figures();
  const ProcessMemory now = ProcessMemory::Read();
  std::vector<std::string> missing;
  for (const auto& name : world_.GetSceneManager().BuildList())
    if (std::find(f.scenesVisited.begin(), f.scenesVisited.end(), name) == f.scenesVisited.end())
      missing.push_back(name);
  std::string out = "monkey: seed " + std::to_string(def_.seed) + ", frames run " + std::to_string(f.frames) + "\n";
  std::vector<std::string> visited;
  // scenesVisited and sceneFrames run in parallel: the same index means the same scene.
  for (std::size_t i = 0; i < f.scenesVisited.size(); ++i)
    visited.push_back(f.scenesVisited[i] + " " + std::to_string(f.sceneFrames[i]) + " frames");
  out += "monkey: scenes visited " + std::to_string(f.scenesVisited.size()) + " (" + Joined(visited) + ")";
  out += missing.empty() ? "\n" : "; never reached: " + Joined(missing) + "\n";
  out += "monkey: cards opened " + std::to_string(f.cardsOpened) + "; index opened " + std::to_string(f.indexOpened) +
         ", travels from it " + std::to_string(f.indexTravels) + "\n";
  out += "monkey: gate screens shown " + std::to_string(f.gateShown) + ", passed " + std::to_string(f.gatePassed) +
         "; links opened " + std::to_string(f.linksOpened) + ", links refused " + std::to_string(f.linksRefused) + "\n";
  out += "monkey: peak memory " + Megabytes(now.peakKb) + "; after warm-up resident " + Megabytes(warmUp_.residentKb) +
         Heap(warmUp_.heapInUseKb) + "; at the end resident " + Megabytes(now.residentKb) + Heap(now.heapInUseKb) + "\n";
  out += "monkey: live after warm-up: " + Describe(warmUpCounts_) + "\n";
  out += "monkey: live at the end: " + Describe(ReadCounts()) + "\n";
  std::string done;
  for (std::size_t i = 0; i < done_.size(); ++i)
    done += (done.empty() ? "" : ", ") + std::string(MonkeyActions()[i].name) + " " + std::to_string(done_[i]);
  out += "monkey: actions: " + done + "\n";
  if (f.logLinesMissed > 0) out += "monkey: " + std::to_string(f.logLinesMissed) + " log lines went unread\n";
  for (const auto& p : f.problems) out += "monkey: FAULT at " + p + "\n";
  // The count can exceed the list of kept problems: 12 faults with 10 kept print "... and 2 more".
  // The closing line uses the full count, as ExitCode does.
  if (f.problemCount > static_cast<int>(f.problems.size()))
    out += "monkey: ... and " + std::to_string(f.problemCount - static_cast<int>(f.problems.size())) + " more\n";
  out += f.problemCount == 0 ? "monkey: no faults\n" : "monkey: " + std::to_string(f.problemCount) + " faults\n";
  return out;
}

}  // namespace nibblet
