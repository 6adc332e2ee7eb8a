#include "game/menus/ParentalGate.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Input.h"
#include "game/menus/ParentalGateDesktop.h"
#include "game/menus/ParentalGateTouch.h"

namespace game {

void ParentalGate::Awake() {
  // The screens hide at once and are shown only by a request, so a screen that was
  // authored active never flashes up, and neither needs its own first frame to hide.
  if (crosspromoScreenTouch) {
    crosspromoScreenTouch->gate = this;
    crosspromoScreenTouch->close();
  }
  if (crosspromoScreenDesktop) {
    crosspromoScreenDesktop->gate = this;
    crosspromoScreenDesktop->close();
  }
}

bool ParentalGate::TouchDevicePresent() const {
  auto* input = GetWorld().GetSystem<engine::Input>();
  return input && input->TouchScreenPresent();
}

void ParentalGate::ShowParentalGate(std::function<void()> onSuccess) {
  callbackAction = std::move(onSuccess);
  // A rate request must never open a link left over from an earlier request.
  url.clear();
  facebookProfile = "none";
  ActivateScreen();
}

void ParentalGate::ShowParentalGate(const std::string& targetUrl, const std::string& targetFacebookProfile) {
  callbackAction = nullptr;
  url = targetUrl;
  facebookProfile = targetFacebookProfile;
  ActivateScreen();
}

void ParentalGate::ActivateScreen() {
  if (TouchDevicePresent() && crosspromoScreenTouch) {
    crosspromoScreenTouch->gate = this;
    crosspromoScreenTouch->activate();
  } else if (crosspromoScreenDesktop) {
    crosspromoScreenDesktop->gate = this;
    crosspromoScreenDesktop->activate();
  } else if (crosspromoScreenTouch) {
    crosspromoScreenTouch->gate = this;
    crosspromoScreenTouch->activate();
  } else {
    GetLog().Warning("Parental gate has no screen; the request is dropped", this);
  }
}

bool ParentalGate::IsShown() const {
  return (crosspromoScreenTouch && crosspromoScreenTouch->GetGameObject().IsActiveSelf()) ||
         (crosspromoScreenDesktop && crosspromoScreenDesktop->GetGameObject().IsActiveSelf());
}

void ParentalGate::Close() {
  if (crosspromoScreenTouch) crosspromoScreenTouch->close();
  if (crosspromoScreenDesktop) crosspromoScreenDesktop->close();
}

void ParentalGate::RunPendingAction(bool allowProfile) {
  if (callbackAction) {
    auto action = callbackAction;  // the action may replace the pending one
    action();
    return;
  }
  auto* app = GetWorld().GetSystem<engine::Application>();
  if (!app) {
    GetLog().Warning("No link opener; cannot open " + url, this);
    return;
  }
  // The profile is a deep link into another app; when the system takes it the player has
  // left, otherwise the plain link is the fallback.
  if (allowProfile && facebookProfile != "none" && app->OpenURL(facebookProfile)) return;
  app->OpenURL(url);
}

nlohmann::json ParentalGate::SnapshotJson(engine::World& world) {
  auto* gate = world.FindObjectOfType<ParentalGate>(true);
  if (!gate) return nullptr;
  return {{"shown", gate->IsShown()}};
}

}  // namespace game
