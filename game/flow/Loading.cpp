// Loading. Sections: requests and queries; lifecycle; the loading routine; helpers.
#include "game/flow/Loading.h"

#include <algorithm>

#include "engine/core/InstanceRegistry.h"
#include "engine/core/Ramp.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/loc/Localization.h"
#include "engine/platform/ContentPackages.h"
#include "game/flow/AutoFade.h"

namespace game {

namespace {

constexpr const char* kMenuScene = "menu";
constexpr float kMenuFadeTime = 0.5f;

struct NextLevel {
  std::string name;
};

}  // namespace

std::string& Loading::leveltoload(engine::World& world) {
  return engine::InstanceRegistry::Of(world).Value<NextLevel>().name;
}

// --- requests and queries ---------------------------------------------------------

void Loading::StartLoading(engine::World& world, const std::string& levelName, engine::Color color) {
  // A second level button pressed during the fade must not change the scene to load.
  if (AutoFade::Fading(world) || InProgress(world)) return;
  leveltoload(world) = levelName;
  AutoFade::LoadLevel(world, kSceneName, kFadeTime, kFadeTime, color, false, nullptr);
}

bool Loading::InProgress(engine::World& world) {
  for (Loading* loading : world.FindObjectsOfType<Loading>(true))
    if (!loading->IsDestroyRequested()) return true;
  return false;
}

float Loading::DrawnAlpha(engine::World& world) {
  float alpha = 0;
  for (Loading* loading : world.FindObjectsOfType<Loading>(true))
    alpha = std::max(alpha, loading->quad_.AlphaThisFrame(world));
  return alpha;
}

// --- lifecycle ------------------------------------------------------------------

void Loading::Awake() {
  if (auto* resources = GetWorld().GetSystem<engine::Resources>())
    fadeMaterial = resources->Load<Material>(AutoFade::kMaterialPath);
  target_ = leveltoload(GetWorld());
  Invoke("LoadLevel", kStartDelay, [this] { LoadLevel(); });
  if (!GetGameObject().GetParent()) GetWorld().DontDestroyOnLoad(GetGameObject());
}

void Loading::Update() {
  // Preparing a scene takes a frame's time; doing it while the screen is still fading in
  // would make that fade stutter, and doing it after the wait would add to the transition.
  if (!operation_ && !AutoFade::IsFading(GetWorld())) BeginLoad();
}

void Loading::LoadLevel() { StartCoroutine(LoadLevelProgress()); }

// --- the loading routine -----------------------------------------------------------

engine::Routine Loading::LoadLevelProgress() {
  GetLog().Info("start loading");
  BeginLoad();
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  if (loc && !loc->Sources().empty()) loc->ApplyDownloadedData(0);
  while (!operation_ && !package_->failed) {
    co_await engine::WaitForNextFrame();
    BeginLoad();
  }
  engine::AsyncOperationPtr op = operation_ ? operation_ : package_;
  while (!op->isDone && op->progress < kReadyProgress) co_await engine::WaitForNextFrame();
  if (op->failed) {
    StartCoroutine(ReturnToMenu(op->error));
    co_return;
  }
  GetLog().Info("Loading complete");
  auto drawQuad = [this](float alpha) { DrawQuad(color, alpha); };
  engine::Ramp cover(GetTime(), {.from = 0, .to = 1, .seconds = kFadeTime}, drawQuad);
  while (!cover.Ended()) co_await cover.Next();
  GetLog().Info("load async");
  op->allowSceneActivation = true;
  while (!op->isDone) co_await engine::WaitForNextFrame();
  if (op->failed) {
    // The screen is covered and the old scene is gone: show the menu under the fade-in.
    GetLog().Error("Cannot load level " + target_ + ": " + op->error, this);
    GetWorld().GetSceneManager().LoadScene(kMenuScene);
  }
  engine::Ramp uncover(GetTime(), {.from = 1, .to = 0, .seconds = kFadeTime}, drawQuad);
  while (!uncover.Ended()) co_await uncover.Next();
  Destroy(GetGameObject());
}

engine::Routine Loading::ReturnToMenu(std::string reason) {
  GetLog().Error("Cannot load level " + target_ + ": " + reason, this);
  engine::World& world = GetWorld();
  while (AutoFade::Fading(world)) co_await engine::WaitForNextFrame();
  AutoFade::LoadLevel(world, kMenuScene, kMenuFadeTime, kMenuFadeTime, color, false, nullptr);
  Destroy(GetGameObject());
}

// --- helpers ---------------------------------------------------------------------

void Loading::BeginLoad() {
  if (operation_) return;
  if (!package_)
    if (auto* packages = GetWorld().GetSystem<engine::ContentPackages>()) package_ = packages->Fetch(target_);
  if (package_ && (!package_->isDone || package_->failed)) return;
  operation_ = GetWorld().GetSceneManager().LoadSceneAsync(target_);
  operation_->allowSceneActivation = false;
}

void Loading::DrawQuad(engine::Color aColor, float aAlpha) { quad_.Draw(GetWorld(), aColor, aAlpha); }

}  // namespace game
