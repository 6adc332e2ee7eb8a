/*
 * Runs a content folder through the game's own systems and gathers what goes wrong as lines of
 * text. Run calls Boot first, because the scene, resource, media and font steps work on the world
 * and platform it creates. The scene and resource passes build documents into scratch worlds and
 * feed the term and card rules on the way, so those rules' own Check calls come after both passes.
 * Failures arrive either as returned error texts or as error lines in the world's log, which
 * TakeLoggedErrors drains into the same list.
 */
#include "tools/lint/ContentLinter.h"

#include <algorithm>

#include "app/GameSystems.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderService.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraBounds.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/Waypoint.h"
#include "game/settings/SceneSettingAsset.h"
#include "tools/lint/CaptionRules.h"
#include "tools/lint/CardRules.h"
#include "tools/lint/ContentFiles.h"
#include "tools/lint/LivingChecks.h"
#include "tools/lint/TableRules.h"
#include "tools/lint/TermRules.h"
#include "tools/lint/WaterChecks.h"

namespace tools {

namespace fs = std::filesystem;

ContentLinter::ContentLinter(std::string contentDir, std::string bakedDir)
    : contentDir_(std::move(contentDir)), bakedDir_(std::move(bakedDir)) {}

// Defined here and not in the header: the header only forward-declares the types its unique_ptr
// members hold, and destroying them needs the complete types.
ContentLinter::~ContentLinter() = default;

namespace {

/// Names the objects of type T under `root` whose world z is not 0.
template <class T>
void CheckFlat(const engine::GameObject& root, const std::string& what, const std::string& file,
               std::vector<std::string>& problems) {
  for (const T* c : root.GetComponentsInChildren<T>(true)) {
    const float z = c->GetTransform().GetPosition().z;
    // Exact comparison without tolerance: a z of 0.0000001 is reported too, although to_string
    // prints it as 0.000000. The position is the world one, so an offset on a parent counts as
    // well.
    if (z != 0.0f)
      problems.push_back(file + ": " + what + " " + c->GetName() + " is at z = " + std::to_string(z) +
                         " (walking, the camera clamp and hit tests work in the plane z = 0)");
  }
}

/// References of type T's `field` under `root` that did not load (the game shows a placeholder
/// or plays silence, and logs the same text).
template <class T, class F>
void CheckSoft(const engine::GameObject& root, F field, std::vector<std::string>& problems) {
  // The field is a pointer to member, so one function serves both sprites and clips. Only a
  // reference that carries a problem text is reported.
  for (const T* c : root.GetComponentsInChildren<T>(true))
    if (const auto& ref = c->*field; !ref.problem.empty()) problems.push_back(ref.problem);
}

}  // namespace

// Returns false only when the platform does not start, since nothing can be built without it. A
// missing renderer is recorded but still returns true, so the checks that need no pictures or
// fonts can run.
bool ContentLinter::Boot(std::vector<std::string>& problems) {
  std::string error;
  // Headless like a scripted run: off-screen drawing decodes pictures and opens fonts for real.
  platform_ = nibblet::GameSystems::StartPlatform(engine::PlatformDef{.headless = true}, error);
  if (!platform_) {
    problems.push_back("cannot start the platform: " + error);
    return false;
  }
  // The log is read back as a source of problems, hence the large ring; the same text need not go
  // to stderr as well.
  world_ = std::make_unique<engine::World>(engine::WorldDef{.logRing = 100000, .logToStderr = false});
  // Settings from a folder that does not exist: the defaults, never the player's own.
  const std::string noPrefs = (fs::temp_directory_path() / "nibblet-lint-no-preferences").string() + "/";
  nibblet::GameSystems::Add(*world_, platform_.get(),
                            nibblet::GameSystemsDef{.contentDir = contentDir_,
                                                    .bakedDir = bakedDir_,
                                                    .preferenceFolder = noPrefs,
                                                    .language = {},
                                                    .openAudioDevice = false});
  TakeLoggedErrors(problems);
  // The term rules come first because the card and caption rules are constructed with a reference
  // to them.
  terms_ = std::make_unique<TermRules>(*world_);
  cards_ = std::make_unique<CardRules>(*world_, *terms_);
  captions_ = std::make_unique<CaptionRules>(*world_, *terms_);
  if (!platform_->GetRenderDevice())
    problems.push_back("cannot decode pictures or open fonts: the off-screen renderer did not start");
  return true;
}

void ContentLinter::CheckBuildList(std::vector<std::string>& problems) {
  std::string error;
  // Loading puts the names into the world's scene manager, which the loop below reads; after a
  // failed load there is no list worth comparing with the folder.
  if (!nibblet::GameSystems::LoadBuildList(*world_, contentDir_, error)) {
    problems.push_back(error);
    return;
  }
  for (const std::string& name : world_->GetSceneManager().BuildList())
    if (!fs::is_regular_file(contentDir_ + "/Scenes/" + name + ".json"))
      problems.push_back(contentDir_ + "/BuildList.json: scene \"" + name + "\" has no file in Scenes/");
}

// Expects a file that has already passed the strict load in CheckScenes or CheckResources, and
// builds it a second time to look at the resulting objects. The loader is the main world's, while
// the objects land in the scratch world.
void ContentLinter::CheckBuilt(const fs::path& file, bool isTemplate, std::vector<std::string>& problems) {
  auto& loader = world_->GetSystem<engine::Resources>()->GetSceneLoader();
  engine::World scratch({.logToStderr = false});
  // Must come before the build, so that objects are made without their creation steps running.
  scratch.BeginConstruction();
  try {
    auto doc = engine::SceneLoader::ParseFile(file.string());
    if (isTemplate) loader.BuildObject(scratch, doc["object"], file.string(), nullptr);
    else loader.BuildScene(scratch, doc, file.string());
  } catch (const engine::LoadError&) {
    return;  // already reported by the strict load
  }
  // Borrowed pointers: the scratch world owns the objects and dies when this method returns, so
  // the checks given these roots must not keep them.
  std::vector<const engine::GameObject*> roots;
  for (const auto& root : scratch.GetActiveScene()->Roots()) {
    roots.push_back(root.get());
    CheckSoft<engine::SpriteRenderer>(*root, &engine::SpriteRenderer::sprite, problems);
    CheckSoft<engine::Image>(*root, &engine::Image::sprite, problems);
    CheckSoft<engine::AudioSource>(*root, &engine::AudioSource::clip, problems);
    CheckFlat<game::Waypoint>(*root, "waypoint", file.string(), problems);
    CheckFlat<game::CharacterMovementController>(*root, "character", file.string(), problems);
    CheckFlat<game::CameraBounds>(*root, "camera area", file.string(), problems);
  }
  // The physics settings come from the main world, because no systems are added to the scratch
  // world here.
  LivingChecks::Check(roots, file.string(), world_->GetSystem<engine::PhysicsWorld>(), {problems, warnings_});
  WaterChecks::Check(roots, !isTemplate, file.string(), problems);
  terms_->AddObjects(roots, file.string());
  // Cards know a scene by its bare file name: Scenes/Forest.json is added as Forest.
  if (!isTemplate) cards_->AddScene(file.stem().string(), file.string(), roots);
  if (!isTemplate) captions_->AddScene(roots, file.string(), problems);
}

void ContentLinter::CheckScenes(std::vector<std::string>& problems) {
  auto& loader = world_->GetSystem<engine::Resources>()->GetSceneLoader();
  std::error_code ec;
  // With an error code the iterator's constructor does not throw on a missing folder; the loop is
  // simply empty, and the absent scenes are reported by CheckBuildList.
  for (auto& e : fs::recursive_directory_iterator(contentDir_ + "/Scenes", ec)) {
    if (e.path().extension() != ".json") continue;
    std::string error;
    if (!loader.Prepare(e.path().stem().string(), error)) problems.push_back(error);
    else CheckBuilt(e.path(), false, problems);
  }
}

void ContentLinter::CheckResources(std::vector<std::string>& problems) {
  auto& resources = *world_->GetSystem<engine::Resources>();
  const fs::path res = contentDir_ + "/Resources";
  std::error_code ec;
  for (auto& e : fs::recursive_directory_iterator(res, ec)) {
    if (e.path().extension() != ".json") continue;
    std::string rel = fs::relative(e.path(), res).replace_extension().string();
    std::string error;
    // Asks for the base type because the folder mixes kinds of assets; the casts below then pick
    // out templates, which are built and inspected, and scene settings, whose title key goes to
    // the term rules.
    engine::Asset* a = resources.TryLoad(rel, typeid(engine::Asset), error);
    if (!a) problems.push_back(rel + ": " + error);
    else if (dynamic_cast<engine::Template*>(a)) CheckBuilt(e.path(), true, problems);
    else if (auto* settings = dynamic_cast<game::SceneSettingAsset*>(a))
      terms_->Add(settings->sceneLocalizationKey, e.path().string() + ": the scene's title (sceneLocalizationKey)",
                  TermRules::Use::Text);
  }
}

void ContentLinter::CheckMedia(std::vector<std::string>& problems) {
  // Without a renderer no picture can be decoded, and one boot failure would be repeated for each
  // of them.
  if (!platform_->GetRenderDevice()) return;  // said at boot
  auto& resources = *world_->GetSystem<engine::Resources>();
  for (const std::string& root : resources.Roots()) {
    std::error_code ec;
    for (auto& e : fs::recursive_directory_iterator(root, ec)) {
      const std::string ext = e.path().extension().string();
      const bool picture = ext == ".png", sound = ext == ".wav" || ext == ".ogg";
      if (!picture && !sound) continue;
      std::string error;
      if (sound) {
        // Checked on its own, not through the cache: the baked voices alone would decode to
        // gigabytes if every clip stayed loaded. An .ogg has its headers and length read, a
        // .wav is decoded.
        std::int64_t frames = 0;
        // Probe fills these in, but only its success matters here.
        int channels = 0, frequency = 0;
        const std::string file = e.path().string();
        const bool ok = ext == ".ogg" ? engine::AudioStream::Probe(file, frames, channels, frequency, error)
                                      : engine::AudioClip::LoadFile(file, error) != nullptr;
        if (!ok) problems.push_back(file + ": " + error);
        continue;
      }
      std::string rel = fs::relative(e.path(), root).replace_extension().string();
      if (!resources.TryLoad(rel, typeid(engine::Sprite), error)) problems.push_back(e.path().string() + ": " + error);
    }
  }
}

void ContentLinter::CheckFonts(std::vector<std::string>& problems) {
  const std::string table = contentDir_ + "/fonts.json";
  if (!fs::is_regular_file(table)) {
    problems.push_back(table + ": missing (without the font table no text is drawn)");
    return;
  }
  auto* render = world_->GetSystem<engine::RenderSystem>();
  if (!render || !platform_->GetRenderDevice()) return;  // said at boot
  // Opening each font the way a text does logs every file that cannot be opened.
  for (const std::string& name : render->Text().FontNames())
    (void)render->Text().Measure(engine::TextStyle{.font = name, .size = 24}, "Aa");
  // Measure's result is dropped above, so the log is the only place where a font that cannot be
  // opened shows up.
  TakeLoggedErrors(problems);
}

// Clears the whole ring, lines of other levels included, so an error is taken once and a later
// call sees only what was logged since.
void ContentLinter::TakeLoggedErrors(std::vector<std::string>& problems) {
  for (const engine::LogLine& line : world_->GetLog().Lines())
    if (line.level == engine::LogLevel::Error) problems.push_back(line.text);
  world_->GetLog().ClearRing();
}

std::vector<std::string> ContentLinter::Run() {
  std::vector<std::string> problems;
  if (!Boot(problems)) return problems;
  CheckBuildList(problems);
  CheckScenes(problems);
  CheckResources(problems);
  cards_->Check(contentDir_ + "/Resources", problems);
  terms_->Check(problems, warnings_);
  TableRules::Check(contentDir_ + "/localization", problems);
  ContentFiles(contentDir_).Check(problems);
  CheckMedia(problems);
  CheckFonts(problems);
  // CheckFonts drains the log only when it reaches its end; this call picks up what the earlier
  // steps logged if it returned early.
  TakeLoggedErrors(problems);
  // A file found broken by two checks (a template that is also a picture's user) is said once.
  std::vector<std::string> unique;
  // Compares whole texts and keeps the order of first appearance: A, B, A becomes A, B.
  for (auto& p : problems)
    if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(std::move(p));
  return unique;
}

}  // namespace tools
