/*
 * Checks built objects against the rules for water, boats and lifts, adding a line of text per
 * problem. Check first decides from the scene settings whether a scene starts swimming: if so,
 * CheckSwimmingScene tests positions against the water polygon, and if not, each boat is reported.
 * CheckLifts runs for scenes and other documents alike. Nothing is stored between calls, and the
 * helper All supplies the components for each rule.
 */
#include "tools/lint/WaterChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/spline/BezierSpline.h"
#include "game/navigation/BoatTrigger.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/Elevator.h"
#include "game/navigation/SwimmingBounds.h"
#include "game/navigation/Waypoint.h"
#include "game/settings/SceneAssetManager.h"
#include "game/settings/SceneSettingAsset.h"

namespace tools {

namespace {

using Roots = std::vector<const engine::GameObject*>;

/// Every component T under the roots, inactive objects too.
template <class T>
std::vector<T*> All(const Roots& roots) {
  // Filled root by root, so the front() used for the water is the first one found in the order of
  // the roots.
  std::vector<T*> out;
  for (const engine::GameObject* root : roots)
    for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
  return out;
}

// One manager whose asset says Swimming is enough; managers without an asset are passed over.
bool StartsSwimming(const Roots& roots) {
  for (const game::SceneAssetManager* manager : All<game::SceneAssetManager>(roots))
    if (manager->sceneSettingAsset && manager->sceneSettingAsset->movementType == game::MovementType::Swimming)
      return true;
  return false;
}

std::string Where(const engine::GameObject& go) {
  // to_string writes six decimals, so a boat at x 1.5, y -2 reads "at (1.500000, -2.000000)".
  const engine::Vector3 p = go.GetTransform().GetPosition();
  return go.GetName() + " at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

}  // namespace

void WaterChecks::Check(const Roots& roots, bool isScene, const std::string& file, std::vector<std::string>& problems) {
  if (isScene) {
    if (StartsSwimming(roots)) {
      CheckSwimmingScene(roots, file, problems);
    } else {
      for (const game::BoatTrigger* boat : All<game::BoatTrigger>(roots))
        problems.push_back(file + ": BoatTrigger on " + boat->GetGameObject().GetName() +
                           " in a scene that does not start Swimming (the mouse could never swim to it)");
    }
  }
  CheckLifts(roots, file, problems);
}

void WaterChecks::CheckSwimmingScene(const Roots& roots, const std::string& file, std::vector<std::string>& problems) {
  const std::vector<game::SwimmingBounds*> waters = All<game::SwimmingBounds>(roots);
  // Without a polygon there is nothing to test positions against, so this single problem replaces
  // the checks below.
  if (waters.empty() || !waters.front()->waterPolygon) {
    problems.push_back(file + ": a scene that starts Swimming needs a SwimmingBounds with a waterPolygon");
    return;
  }
  // Positions are judged against the first SwimmingBounds alone; further ones are not consulted.
  const game::SwimmingBounds& water = *waters.front();
  auto require = [&](const engine::GameObject& go, const char* what) {
    // Asks the game's own movement test, with z dropped, so the check and the game agree on where
    // the edge of the water lies.
    if (!water.CanMoveToPosition(go.GetTransform().GetPosition().XY()))
      problems.push_back(file + ": " + what + " " + Where(go) + " lies outside the water polygon");
  };
  // A scene without a mouse, boat or node gives no line here, as each loop then has nothing to
  // visit. Inactive objects are tested like active ones.
  for (const auto* mouse : All<game::CharacterMovementController>(roots)) require(mouse->GetGameObject(), "the mouse");
  for (const auto* boat : All<game::BoatTrigger>(roots)) require(boat->GetGameObject(), "the boat");
  for (const auto* node : All<game::Waypoint>(roots)) require(node->GetGameObject(), "the surface node");
}

void WaterChecks::CheckLifts(const Roots& roots, const std::string& file, std::vector<std::string>& problems) {
  for (const game::Elevator* lift : All<game::Elevator>(roots)) {
    const std::string who = file + ": Elevator on " + lift->GetGameObject().GetName();
    // The null test comes first because the wrap mode is read through the pointer. The speed is
    // tested separately, so one lift can give two lines.
    if (!lift->trajectory) problems.push_back(who + " has no trajectory");
    else if (lift->trajectory->GetWrapMode() != engine::WrapMode::Once)
      problems.push_back(who + " has a trajectory whose wrap mode is not Once (a trip would never end)");
    // Written as a negated "above 0" so that a NaN speed is reported too; "speed <= 0" would let
    // it pass.
    if (!(lift->speed > 0)) problems.push_back(who + " has a speed that is not above 0");
  }
}

}  // namespace tools
