/*
 * Checks built objects for two rules about things that switch off or remove themselves during
 * play. Check is called once per root object and runs both rules over everything beneath it,
 * appending a line for each breach. The culler rule looks upwards from the culler to see whether a
 * target contains it, then downwards from the target for components that must stay active. Nothing
 * is changed and no state is kept between calls.
 */
#include "tools/lint/LivingChecks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioDestroyAfterPlayed.h"
#include "game/audio/MusicPlayer.h"
#include "game/camera/CameraBounds.h"
#include "game/camera/ObjectGroupCulling.h"
#include "game/encyclopedia/IndexCharacterPlacement.h"
#include "game/encyclopedia/LensMarker.h"
#include "game/navigation/CharacterMovementController.h"

namespace tools {

namespace {

/// True when `ancestor` is `object` or one of its parents.
bool IsOnPath(const engine::GameObject& ancestor, const engine::GameObject& object) {
  // The walk starts at the object itself, so an object counts as being on its own path, and ends
  // after the topmost parent.
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->GetParent())
    if (&t->GetGameObject() == &ancestor) return true;
  return false;
}

/// What under `target` (itself included) must never be switched off by a culler; empty when nothing.
std::string Protected(const engine::GameObject& target) {
  // The first match wins: a target holding both the character and a camera is reported as "the
  // mouse" alone.
  if (target.GetComponentInChildren<game::CharacterMovementController>(true)) return "the mouse";
  if (target.GetComponentInChildren<engine::Camera>(true)) return "a camera";
  if (target.GetComponentInChildren<game::CameraBounds>(true)) return "a camera area (CameraBounds)";
  if (target.GetComponentInChildren<game::LensMarker>(true)) return "a LensMarker (the lens finds only active ones)";
  if (target.GetComponentInChildren<game::IndexCharacterPlacement>(true))
    return "an IndexCharacterPlacement (the index finds only active ones)";
  if (target.GetComponentInChildren<game::MusicPlayer>(true)) return "a MusicPlayer";
  return {};
}

}  // namespace

void LivingChecks::Check(const engine::GameObject& root, const std::string& file, std::vector<std::string>& problems) {
  CheckCullers(root, file, problems);
  CheckSelfRemovingSounds(root, file, problems);
}

void LivingChecks::CheckCullers(const engine::GameObject& root, const std::string& file,
                                std::vector<std::string>& problems) {
  for (const game::ObjectGroupCulling* culler : root.GetComponentsInChildren<game::ObjectGroupCulling>(true)) {
    const std::string who = file + ": culler " + culler->GetGameObject().GetName() + " has target ";
    for (const auto& target : culler->targets) {
      // Empty entries in the target list are skipped without a report.
      if (!target) continue;
      // Asks whether the target is the culler's own object or one above it. With a culler on
      // Grove/Switch, the target Grove is caught here, while a target below Switch goes on to the
      // next test. Each target gives at most one line, so this finding hides a protected component
      // in the same target.
      if (IsOnPath(*target, culler->GetGameObject()))
        problems.push_back(who + target->GetName() + " holding the culler itself (hidden, it never shows again)");
      else if (std::string what = Protected(*target); !what.empty())
        problems.push_back(who + target->GetName() + " holding " + what + ", which must stay active");
    }
  }
}

void LivingChecks::CheckSelfRemovingSounds(const engine::GameObject& root, const std::string& file,
                                           std::vector<std::string>& problems) {
  for (const auto* sound : root.GetComponentsInChildren<game::AudioDestroyAfterPlayed>(true)) {
    const auto* source = sound->GetGameObject().GetComponent<engine::AudioSource>();
    // Looks at the source on the same object only; a sound without one there is not reported.
    if (source && source->loop)
      problems.push_back(file + ": AudioDestroyAfterPlayed on " + sound->GetGameObject().GetName() +
                         " has a looping source, so it would never be removed");
  }
}

}  // namespace tools
