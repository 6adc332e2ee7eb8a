// The keys of the state snapshot. Sections: helpers; engine keys; game keys
// (null until their subsystem exists: fill the reader, keep the name); the table.
#include "app/automation/SnapshotKeys.h"

#include <array>
#include <cmath>
#include <unordered_map>

#include "app/automation/DragFollower.h"
#include "app/automation/PressCounter.h"
#include "app/automation/ScreenLocator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"
#include "engine/input/Screen.h"
#include "engine/loc/Localization.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/animation/AdvancedLeafAnimation.h"
#include "game/animation/MovingAbstract.h"
#include "game/animation/RotationAnimation.h"
#include "game/audio/AudioController.h"
#include "game/audio/CaptionView.h"
#include "game/audio/MusicPlayer.h"
#include "game/camera/CameraBoundsController.h"
#include "game/camera/CameraController.h"
#include "game/camera/GameCamera.h"
#include "game/camera/ObjectGroupCulling.h"
#include "game/encyclopedia/IndexView.h"
#include "game/encyclopedia/Lens.h"
#include "game/encyclopedia/CardRecorder.h"
#include "game/encyclopedia/CardVoice.h"
#include "game/encyclopedia/TabHolder.h"
#include "game/settings/CalmMotionSetting.h"
#include "game/settings/ClassroomMode.h"
#include "game/settings/LowEndSetting.h"
#include "game/settings/SaveManager.h"
#include "game/flow/IntroController.h"
#include "game/flow/TransitionSnapshot.h"
#include "game/input/CursorPointer.h"
#include "game/interaction/AnimationTrigger.h"
#include "game/interaction/CollisionTrigger.h"
#include "game/menus/ButtonSizeScale.h"
#include "game/menus/ParentalGate.h"
#include "game/menus/UIController.h"
#include "game/navigation/CharacterMovementController.h"
#include "game/navigation/BoatTrigger.h"
#include "game/navigation/Elevator.h"
#include "game/navigation/StanceChanger.h"
#include "game/navigation/SwimmingBounds.h"
#include "game/navigation/WaypointManager.h"
#include "game/input/GamepadController.h"
#include "game/navigation/CharacterIdle.h"

namespace nibblet {

using nlohmann::json;

namespace {

// --- helpers -------------------------------------------------------------

/// Positions are rounded to 1/10000 of a world unit: far below a pixel, and dumps stay readable.
double Rounded(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }
json Position(engine::Vector3 p) { return json::array({Rounded(p.x), Rounded(p.y), Rounded(p.z)}); }

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
  }
  return "info";
}

/// Every object of the loaded scenes depth-first, inactive ones too; `visit(object)`.
template <class F>
void ForEachObject(engine::World& world, F visit) {
  auto walk = [&](auto& self, engine::GameObject& go) -> void {
    visit(go);
    for (auto& child : go.Children()) self(self, *child);
  };
  for (engine::Scene* scene : world.LoadedScenes())
    for (auto& root : scene->Roots()) walk(walk, *root);
}

/// A unique key per name: the first object keeps its name, later ones get "#2", "#3"...
std::string UniqueName(std::unordered_map<std::string, int>& seen, const std::string& name) {
  const int n = ++seen[name];
  return n == 1 ? name : name + "#" + std::to_string(n);
}

// --- engine keys ---------------------------------------------------------

json Scene(engine::World& world) { return world.GetSceneManager().GetActiveSceneName(); }
json Frame(engine::World& world) { return world.GetTime().frameCount; }
json TimeKey(engine::World& world) { return Rounded(world.GetTime().time); }
json TargetFrameRate(engine::World& world) {
  auto* app = world.GetSystem<engine::Application>();
  return app ? app->TargetFrameRate() : world.targetFrameRate;
}

json LowEnd(engine::World& world) {
  int fullSize = 0, halfSize = 0;
  for (const engine::SpriteRenderer* r : world.FindObjectsOfType<engine::SpriteRenderer>()) {
    const engine::Sprite* s = r->sprite.Get();
    if (!s || !s->texture) continue;
    ++(s->textureScale < 1 ? halfSize : fullSize);
  }
  auto* resources = world.GetSystem<engine::Resources>();
  return {{"on", game::LowEndSetting::IsOn(world)},
          {"halfSizePictures", resources && resources->HalfSizePictures()},
          {"fullSizeSprites", fullSize},
          {"halfSizeSprites", halfSize}};
}

json Language(engine::World& world) {
  auto* loc = world.GetSystem<engine::Localization>();
  if (!loc || loc->GetCurrentLanguageCode().empty()) return nullptr;
  return loc->GetCurrentLanguageCode();
}

json Window(engine::World& world) {
  auto* screen = world.GetSystem<engine::Screen>();
  if (!screen) return nullptr;
  return {{"width", screen->Width()}, {"height", screen->Height()}};
}

json SafeAreaKey(engine::World& world) {
  auto* screen = world.GetSystem<engine::Screen>();
  if (!screen) return nullptr;
  const engine::Rect r = screen->SafeArea();
  return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
}

json DeviceOrientationKey(engine::World& world) {
  auto* screen = world.GetSystem<engine::Screen>();
  if (!screen) return nullptr;
  return engine::DeviceOrientationName(screen->GetDeviceOrientation());
}

json CameraKey(engine::World& world) {
  engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return nullptr;
  return {{"position", Position(cam->GetTransform().GetPosition())}, {"orthoSize", Rounded(cam->orthographicSize)}};
}

json LinksOpened(engine::World& world) {
  auto* app = world.GetSystem<engine::Application>();
  if (!app) return nullptr;
  return app->LinksOpened();
}

json Graph(engine::World& world) {
  const game::WaypointManager* manager = game::WaypointManager::Instance(world);
  if (!manager) return nullptr;
  return manager->DebugGraphJson();
}

/// The camera that draws each layer, looked up once per snapshot.
class LayerCameras {
 public:
  explicit LayerCameras(engine::World& world) : locator_(world) {}
  engine::Camera* For(int layer) {
    if (layer < 0 || layer >= kLayers) return locator_.CameraFor(layer);
    if (!known_[layer]) cameras_[layer] = locator_.CameraFor(layer);
    known_[layer] = true;
    return cameras_[layer];
  }

 private:
  static constexpr int kLayers = 32;
  ScreenLocator locator_;
  std::array<engine::Camera*, kLayers> cameras_{};
  std::array<bool, kLayers> known_{};
};

/// Where the object's position is shown: window pixels from the top left, through the camera
/// that draws it (a UI element: its pivot on its canvas). Null when nothing draws it.
json ScreenOf(LayerCameras& cameras, engine::World& world, engine::GameObject& go) {
  const auto* screen = world.GetSystem<engine::Screen>();
  if (!screen) return nullptr;
  engine::Vector2 p;
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&go.GetTransform());
  using Placement = engine::RectTransform::Placement;
  const Placement placement = rect ? rect->ComputePlacement() : Placement{};
  if (placement.canvas) {
    p = placement.canvas->CanvasToScreen(placement.origin);
  } else {
    engine::Camera* cam = cameras.For(go.layer);
    if (!cam) return nullptr;
    const engine::Vector3 seen = cam->WorldToScreenPoint(go.GetTransform().GetPosition());
    p = {seen.x, seen.y};
  }
  return json::array({Rounded(p.x), Rounded(static_cast<float>(screen->Height()) - p.y)});
}

/// The string a text component on the object shows; null when it has none.
json TextOf(engine::GameObject& go) {
  if (const auto* t = go.GetComponent<engine::TextRenderer>()) return t->text;
  if (const auto* t = go.GetComponent<engine::Text>()) return t->text;
  return nullptr;
}

json Objects(engine::World& world) {
  json out = json::object();
  std::unordered_map<std::string, int> seen;
  LayerCameras cameras(world);
  ForEachObject(world, [&](engine::GameObject& go) {
    if (go.GetName().empty()) return;
    json entry = {{"active", go.IsActiveInHierarchy()}, {"position", Position(go.GetTransform().GetPosition())},
                  {"screen", ScreenOf(cameras, world, go)}};
    if (json text = TextOf(go); !text.is_null()) entry["text"] = std::move(text);
    out[UniqueName(seen, go.GetName())] = std::move(entry);
  });
  return out;
}

/// How much of the scene is live: active objects and the enabled components on them (transforms aside).
json Stats(engine::World& world) {
  int activeObjects = 0;
  int enabledComponents = 0;
  ForEachObject(world, [&](engine::GameObject& go) {
    if (!go.IsActiveInHierarchy()) return;
    ++activeObjects;
    // The transform is the object's place, not something it runs.
    for (const auto& c : go.Components())
      enabledComponents += c->IsActiveAndEnabled() && c.get() != &go.GetTransform() ? 1 : 0;
  });
  return {{"activeObjects", activeObjects}, {"enabledComponents", enabledComponents}};
}

json Probes(engine::World& world) {
  json out = json::object();
  std::unordered_map<std::string, int> seen;
  ForEachObject(world, [&](engine::GameObject& go) {
    auto* counter = go.GetComponent<PressCounter>();
    auto* follower = go.GetComponent<DragFollower>();
    if (!counter && !follower) return;
    json probe = counter ? counter->ToJson() : json::object();
    if (follower) probe.update(follower->ToJson());
    out[UniqueName(seen, go.GetName())] = std::move(probe);
  });
  return out;
}

json LogKey(engine::World& world) {
  json out = json::array();
  for (const engine::LogLine& line : world.GetLog().Lines()) {
    json entry = {{"level", LevelName(line.level)}, {"text", line.text}};
    if (!line.context.empty()) entry["context"] = line.context;
    out.push_back(std::move(entry));
  }
  return out;
}

// --- swimming, stances, the boat, the lift and the gamepad ----------------

/// Rotation about z in degrees, -180..180.
double ZDegrees(const engine::Transform& t) {
  float z = t.GetRotation().EulerAngles().z;
  if (z > 180) z -= 360;
  return Rounded(z);
}

json CharacterKey(engine::World& world) {
  json out = game::CharacterMovementController::SnapshotJson(world);
  const game::CharacterMovementController* c = game::CharacterMovementController::Instance(world);
  if (!c) return out;
  out["targetPosition"] = Position(c->targetPosition);
  out["rotation"] = ZDegrees(c->GetTransform());
  out["enabled"] = c->IsEnabled();
  out["flippingDisabled"] = c->FlippingDisabled();
  const engine::Animator* a = c->GetAnimator();
  if (!a) {
    out["animator"] = nullptr;
    return out;
  }
  // Read only what the state machine has: asking for a missing parameter writes a warning.
  auto param = [a](int id, auto read) { return a->HasParameter(id) ? json(read(id)) : json(); };
  auto number = [a](int id) { return Rounded(a->GetFloat(id)); };
  out["animator"] = {{"stance", param(game::StanceChanger::Stance, [a](int id) { return a->GetInteger(id); })},
                     {"idleVar", param(game::CharacterIdle::IdleVar, number)},
                     {"speed", param(game::CharacterMovementController::Speed, number)},
                     {"xSpeed", param(game::CharacterMovementController::XSpeed, number)}};
  return out;
}

json SwimmingKey(engine::World& world) {
  const game::SwimmingBounds* water = world.FindObjectOfType<game::SwimmingBounds>();
  const game::CharacterMovementController* c = game::CharacterMovementController::Instance(world);
  if (!water || !c) return nullptr;
  const engine::Vector2 offset = c->swimmingCameraOffset;
  return {{"inside", water->CanMoveToPosition(c->GetTransform().GetPosition().XY())},
          {"cameraOffset", json::array({Rounded(offset.x), Rounded(offset.y)})}};
}

json LensKey(engine::World& world) {
  json out = game::Lens::SnapshotJson(world);
  if (const game::Lens* lens = game::Lens::Instance(world)) out["shown"] = lens->GetGameObject().IsActiveInHierarchy();
  return out;
}

json CursorKey(engine::World& world) {
  json out = game::CursorPointer::SnapshotJson(world);
  const game::CursorPointer* cursor = game::CursorPointer::Instance(world);
  if (!cursor) return out;
  // The swim cursor is the one image that turns (toward where the mouse would swim).
  out["rotation"] = cursor->moveSwimCursor ? json(ZDegrees(cursor->moveSwimCursor->GetTransform())) : json();
  return out;
}

/// What calm motion changes: whether it is on, the enter transition, whether the camera
/// eases (false while it snaps) and how many spinning objects turn now.
json CalmKey(engine::World& world) {
  const game::GameCamera* camera = game::GameCamera::Instance(world);
  const game::CameraController* follow = game::CameraController::Instance(world);
  int spinning = 0;
  for (const auto* spin : world.FindObjectsOfType<game::RotationAnimation>()) spinning += spin->Turning() ? 1 : 0;
  return {{"on", game::CalmMotionSetting::IsOn(world)},
          {"enterTransition", camera ? json(camera->IsTransitionPlaying()) : json()},
          {"cameraEasing", follow ? json(follow->smoothDampTime != 0) : json()},
          {"spinning", spinning}};
}

json Volume(engine::World& world) {
  const auto* audio = world.GetSystem<engine::AudioSystem>();
  return audio ? json(Rounded(audio->GetGlobalVolume())) : json();
}

// --- the table -----------------------------------------------------------

constexpr SnapshotKey kKeys[] = {
    {"scene", Scene},
    {"frame", Frame},
    {"time", TimeKey},
    {"fading", game::TransitionSnapshot::Fading},       // bool
    {"fadeAlpha", game::TransitionSnapshot::FadeAlpha},  // 0..1
    {"language", Language},
    {"targetFrameRate", TargetFrameRate},
    {"lowEnd", LowEnd},  // {on, halfSizePictures, fullSizeSprites, halfSizeSprites (sprites with a picture)}
    {"character", CharacterKey},  // {position, moving, movementType, scale, speed, inputDisabled, targetPosition,
                                  //  rotation, enabled, flippingDisabled, animator {stance, idleVar, speed, xSpeed}}
    {"camera", CameraKey},     // {position, orthoSize} of the main camera
    {"cursor", CursorKey},  // {state, defaultState, lensMarker, rotation (of the swim cursor)}
    {"lens", LensKey},  // {dragging, markersShown, shown}
    {"tabHolder", game::TabHolder::SnapshotJson},  // {opened, openedTab}
    {"voice", game::CardVoice::SnapshotJson},  // {speaking, line, clip, playing, highlight} of a shown card
    {"recorder", game::CardRecorder::SnapshotJson},  // {state, seconds, level, kept, error} of a shown card
    {"index", game::Index::IndexView::SnapshotJson},  // {shown, openedTabLink, headings, entries, rows}
    {"mixer", game::AudioController::SnapshotJson},  // {MusicVolume, AnimationsVolume, snapshot}
    {"save", game::SaveManager::SnapshotJson},  // {musicOn, fps, textureQuality, tutorialFinished}
    {"menu", game::UIController::SnapshotJson},  // {activeScreen, focus}
    {"gate", game::ParentalGate::SnapshotJson},  // {shown}
    {"controls", game::ButtonSizeScale::SnapshotJson},  // {rects {name: [x, y, w, h]}, overlapping, outside}
    {"linksOpened", LinksOpened},
    {"cameraBounds", game::CameraBoundsController::SnapshotJson},  // {current, left, right, bottom, top}
    {"graph", Graph},
    {"triggers", game::AnimationTrigger::SnapshotJson},  // [{name, tab, screen, playing}]
    {"collisionTriggers", game::CollisionTrigger::SnapshotJson},  // [{name, enabled, occupied, colliders}]
    {"movers", game::MovingAbstract::SnapshotJson},  // [{name, activated, waiting, percent}]
    {"swimming", SwimmingKey},  // {inside, cameraOffset}
    {"boat", game::BoatTrigger::SnapshotJson},  // {isIn, routine none/in/out, position, boatShown, foregroundLayer}
    {"elevators", game::Elevator::SnapshotJson},  // [{name, movementActivated, realSpeed, percent, wheelSpeeds}]
    {"gamepad", game::GamepadController::SnapshotJson},  // {marker {state, visible, screen} or null,
                                                         //  rightTriggerPressed}
    {"ambient", game::AdvancedLeafAnimation::SnapshotJson},  // {leafEnabled, leafTotal}
    {"culling", game::ObjectGroupCulling::SnapshotJson},  // {box, groups [{name, inFrustum, targetsActive}]}
    {"captions", game::CaptionView::SnapshotJson},  // [text of each caption line shown, top first] or null
    {"audio", game::MusicPlayer::SnapshotJson},  // {music {clip, length, track, playing}, sources [...]}
    {"intro", game::IntroController::SnapshotJson},  // {state, pointerActive, cup} of a running intro
    {"calm", CalmKey},  // {on, enterTransition, cameraEasing, spinning}
    {"kiosk", [](engine::World& w) { return json(game::ClassroomMode::IsOn(w)); }},  // classroom mode
    {"volume", Volume},  // the global volume, 0 when muted
    {"stats", Stats},  // {activeObjects, enabledComponents}
    {"objects", Objects},  // {name: {active, position, screen, text?}}
    {"probes", Probes},
    {"window", Window},
    {"safeArea", SafeAreaKey},  // {x, y, width, height}: pixels, origin bottom left
    {"deviceOrientation", DeviceOrientationKey},  // how the device is held: "unknown", "portrait", ...
    {"log", LogKey},
};

}  // namespace

std::span<const SnapshotKey> SnapshotKeys() { return kKeys; }

}  // namespace nibblet
