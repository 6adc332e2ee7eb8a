#include "game/menus/ParentalGate.h"

#include <utility>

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

bool ParentalGate::IsShown() const { return ShownScreen() != nullptr; }

engine::GameObject* ParentalGate::ShownScreen() const {
  if (crosspromoScreenTouch && crosspromoScreenTouch->GetGameObject().IsActiveSelf())
    return &crosspromoScreenTouch->GetGameObject();
  if (crosspromoScreenDesktop && crosspromoScreenDesktop->GetGameObject().IsActiveSelf())
    return &crosspromoScreenDesktop->GetGameObject();
  return nullptr;
}

void ParentalGate::Close() {
  if (crosspromoScreenTouch) crosspromoScreenTouch->close();
  if (crosspromoScreenDesktop) crosspromoScreenDesktop->close();
}

void ParentalGate::Pass(bool allowProfile) {
  auto action = std::exchange(callbackAction, nullptr);
  const std::string link = std::exchange(url, std::string());
  const std::string profile = std::exchange(facebookProfile, "none");
  Close();
  if (!action && link.empty() && profile == "none") return;
  passing_ = true;
  if (action)
    action();
  else
    OpenLinks(allowProfile, link, profile);
  passing_ = false;
}

void ParentalGate::OpenLinks(bool allowProfile, const std::string& link, const std::string& profile) {
  auto* app = GetWorld().GetSystem<engine::Application>();
  if (!app) {
    GetLog().Warning("No link opener; cannot open " + link, this);
    return;
  }
  // The profile is a deep link into another app; when the system takes it the player has
  // left, otherwise the plain link is the fallback.
  if (allowProfile && profile != "none" && app->OpenURL(profile)) return;
  app->OpenURL(link);
}

bool ParentalGate::IsPassing(engine::World& world) {
  for (auto* gate : world.FindObjectsOfType<ParentalGate>(true))
    if (gate->passing_) return true;
  return false;
}

nlohmann::json ParentalGate::SnapshotJson(engine::World& world) {
  auto* gate = world.FindObjectOfType<ParentalGate>(true);
  if (!gate) return nullptr;
  return {{"shown", gate->IsShown()}};
}

}  // namespace game
