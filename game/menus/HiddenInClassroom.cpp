/*
 * Deactivates its object during Awake if classroom mode is on by then.
 */
#include "game/menus/HiddenInClassroom.h"

#include "engine/core/GameObject.h"
#include "game/settings/ClassroomMode.h"

namespace game {

void HiddenInClassroom::Awake() {
  if (ClassroomMode::IsOn(GetWorld())) GetGameObject().SetActive(false);
}

}  // namespace game
