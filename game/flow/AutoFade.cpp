// AutoFade. Sections: the instance; requests; the fade routines; drawing.
#include "game/flow/AutoFade.h"

#include "engine/core/InstanceRegistry.h"
#include "engine/core/Ramp.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "game/settings/CalmMotionSetting.h"

namespace game {

namespace {
// Held by the world's registry rather than by an AutoFade, so listeners can subscribe before any
// fade exists and are kept when one instance replaces another.
struct FadeEvents {
  engine::Event<> fadeOutCompleted;
};
}  // namespace

// --- the instance --------------------------------------------------------------

AutoFade* AutoFade::Existing(engine::World& world) { return engine::SingleInstance<AutoFade>::Get(world); }

// Creates the fade on first use, so callers need none in the scene.
AutoFade& AutoFade::Instance(engine::World& world) {
  if (AutoFade* fade = Existing(world)) return *fade;
  auto& go = world.CreateGameObject("AutoFade");
  auto& fade = go.AddComponent<AutoFade>();
  engine::SingleInstance<AutoFade>::Replace(fade);  // also when the world is constructing and Awake comes later
  return fade;
}

engine::Event<>& AutoFade::FadeOutCompleted(engine::World& world) {
  return engine::InstanceRegistry::Of(world).Value<FadeEvents>().fadeOutCompleted;
}

void AutoFade::Awake() {
  // The routine in Fade runs on this object and must survive the scene change it causes, or the
  // picture would never be uncovered. A fade with a parent is not marked and shares its parent's
  // fate.
  if (!GetGameObject().GetParent()) GetWorld().DontDestroyOnLoad(GetGameObject());
  // A fade placed in a scene becomes the instance too, replacing an earlier one.
  engine::SingleInstance<AutoFade>::Replace(*this);
  if (auto* resources = GetWorld().GetSystem<engine::Resources>())
    m_Material = resources->Load<Material>(kMaterialPath);
}

// Goes through Instance and so creates a fade when there is none; IsFading answers the same
// question without that side effect.
bool AutoFade::Fading(engine::World& world) { return Instance(world).m_Fading; }

bool AutoFade::IsFading(engine::World& world) {
  AutoFade* fade = Existing(world);
  return fade && fade->m_Fading;
}

float AutoFade::DrawnAlpha(engine::World& world) {
  AutoFade* fade = Existing(world);
  return fade ? fade->quad_.AlphaThisFrame(world) : 0.0f;
}

// --- requests ------------------------------------------------------------------

bool AutoFade::Accept() {
  // One flag guards every kind of request: a request made during a fade is dropped, not queued.
  // Whoever gets true must start a routine, since only the end of a routine clears the flag.
  if (m_Fading) return false;
  m_Fading = true;
  return true;
}

void AutoFade::LoadLevel(engine::World& world, const std::string& aLevelName, float aFadeOutTime, float aFadeInTime,
                         engine::Color aColor, bool asynchro, engine::AsyncOperationPtr async) {
  AutoFade& fade = Instance(world);
  // A refused request also leaves `async` alone, so its scene activation is not allowed from here.
  if (!fade.Accept()) return;
  fade.m_LevelName = aLevelName;  // the index is kept as it was
  fade.StartCoroutine(fade.Fade(aFadeOutTime, aFadeInTime, aColor, asynchro, std::move(async)));
}

void AutoFade::LoadLevel(engine::World& world, std::int32_t aLevelIndex, float aFadeOutTime, float aFadeInTime,
                         engine::Color aColor, bool asynchro, engine::AsyncOperationPtr async) {
  AutoFade& fade = Instance(world);
  if (!fade.Accept()) return;
  // LoadStoredLevel prefers a name over the index, so a name left by an earlier request would win
  // if it stayed.
  fade.m_LevelName.clear();
  fade.m_LevelIndex = aLevelIndex;
  fade.StartCoroutine(fade.Fade(aFadeOutTime, aFadeInTime, aColor, asynchro, std::move(async)));
}

void AutoFade::FadeOut(engine::World& world, float aFadeOutTime, engine::Color aColor) {
  AutoFade& fade = Instance(world);
  if (fade.Accept()) fade.StartCoroutine(fade.FadeOutRoutine(aFadeOutTime, aColor));
}

void AutoFade::FadeIn(engine::World& world, float aFadeInTime, engine::Color aColor) {
  AutoFade& fade = Instance(world);
  if (fade.Accept()) fade.StartCoroutine(fade.FadeInRoutine(aFadeInTime, aColor));
}

void AutoFade::LoadStoredLevel() {
  auto& scenes = GetWorld().GetSceneManager();
  // A failed load is logged by the scene manager and keeps the current scene; the fade
  // still comes back in below.
  if (!m_LevelName.empty()) scenes.LoadScene(m_LevelName);
  else scenes.LoadScene(m_LevelIndex);
}

// --- the fade routines -----------------------------------------------------------

namespace {

/// The covering quad from opacity `from` to `to` over `seconds`, drawn at the end of each
/// frame; a time of 0 or less completes in its first frame.
engine::Ramp QuadFade(AutoFade& fade, float from, float to, float seconds, engine::Color color) {
  // Read whenever a ramp is built. Fade builds two, so switching the setting while the screen is
  // covered changes only the uncovering half.
  if (CalmMotionSetting::IsOn(fade.GetWorld())) {
    seconds = CalmMotionSetting::FadeSeconds(seconds);
    color = CalmMotionSetting::FadeColor(color);
  }
  return engine::Ramp(fade.GetTime(), {.from = from, .to = to, .seconds = seconds},
                      [&fade, color](float alpha) { fade.DrawQuad(color, alpha); });
}

}  // namespace

engine::Routine AutoFade::Fade(float aFadeOutTime, float aFadeInTime, engine::Color aColor, bool asynchro,
                               engine::AsyncOperationPtr async) {
  engine::Ramp cover = QuadFade(*this, 0, 1, aFadeOutTime, aColor);
  while (!cover.Ended()) co_await cover.Next();
  // Raised when the cover is complete and before any load begins, so listeners act unseen and
  // still in the old scene. FadeOutRoutine does not raise it.
  FadeOutCompleted(GetWorld()).Invoke();
  // In this mode the stored name and index are not used; the caller's own operation brings the
  // scene. Without an operation the fade simply uncovers again.
  if (asynchro) {
    GetLog().Info("load async");
    if (async) {
      // Lets a load that was held back switch scenes now, under the full cover; the loop keeps
      // uncovering from starting before that is done.
      async->allowSceneActivation = true;
      while (!async->isDone) co_await engine::WaitForNextFrame();
    }
  } else {
    LoadStoredLevel();
  }
  engine::Ramp uncover = QuadFade(*this, 1, 0, aFadeInTime, aColor);
  while (!uncover.Ended()) co_await uncover.Next();
  // Cleared only after uncovering, so requests made during the load or the fade back in are
  // refused too.
  m_Fading = false;
}

engine::Routine AutoFade::FadeOutRoutine(float aFadeOutTime, engine::Color aColor) {
  engine::Ramp cover = QuadFade(*this, 0, 1, aFadeOutTime, aColor);
  while (!cover.Ended()) co_await cover.Next();
  // Cleared as soon as the cover is complete, so that a following FadeIn or LoadLevel is accepted.
  m_Fading = false;
}

engine::Routine AutoFade::FadeInRoutine(float aFadeInTime, engine::Color aColor) {
  // Starts from full cover whatever was drawn before: called over an uncovered picture, it first
  // hides it and then reveals it.
  engine::Ramp uncover = QuadFade(*this, 1, 0, aFadeInTime, aColor);
  while (!uncover.Ended()) co_await uncover.Next();
  m_Fading = false;
}

// --- drawing -------------------------------------------------------------------

void AutoFade::DrawQuad(engine::Color aColor, float aAlpha) { quad_.Draw(GetWorld(), aColor, aAlpha); }

}  // namespace game
