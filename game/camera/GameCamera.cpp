#include "game/camera/GameCamera.h"

#include <cmath>

#include "engine/core/Ramp.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraController.h"
#include "game/camera/CircleOpening.h"
#include "game/camera/ICameraTarget.h"
#include "game/settings/CalmMotionSetting.h"

namespace game {

using engine::Vector2;

namespace {
/// Width of the soft edge of the opening, as a share of the screen height.
constexpr float kSoftEdge = 0.025f;
}  // namespace

engine::Camera* GameCamera::GetCamera() const {
  if (targetCamera) return targetCamera.Get();
  return GetComponent<engine::Camera>();
}

float GameCamera::OrthographicSize() const {
  const engine::Camera* camera = GetCamera();
  return camera ? camera->orthographicSize : 0.0f;
}

void GameCamera::SetOrthographicSize(float size) {
  if (engine::Camera* camera = GetCamera()) camera->orthographicSize = size;
}

float GameCamera::Aspect() const {
  const engine::Camera* camera = GetCamera();
  return camera ? camera->GetAspect() : 0.0f;
}

void GameCamera::Awake() { engine::SingleInstance<GameCamera>::Adopt(*this); }

GameCamera* GameCamera::Instance(engine::World& world) {
  if (CameraController* controller = CameraController::Instance(world))
    if (auto* own = controller->GetComponent<GameCamera>()) return own;
  return engine::SingleInstance<GameCamera>::Get(world);
}

// --- enter transition -------------------------------------------------------

void GameCamera::EnterTransition() {
  StopCoroutine(transition_);
  // Calm motion opens every scene at once, without the closing circle.
  if (CalmMotionSetting::IsOn(GetWorld())) return;
  transition_ = StartCoroutine(PlayEnterTransition());
}

engine::Routine GameCamera::PlayEnterTransition() {
  // Progress counts game time from the frame the transition starts in, which shows it
  // closed; fully open draws nothing, so the last step (progress 1) only ends it.
  return engine::Ramp::Run(GetTime(), {.from = 0, .to = 1, .seconds = transitionDuration, .firstStepAddsTime = false},
                           [this](float progress) {
                             if (progress < 1.0f) DrawOpening(progress);
                           });
}

void GameCamera::DrawOpening(float progress) const {
  auto* render = GetWorld().GetSystem<engine::RenderSystem>();
  engine::RenderDevice* device = render ? render->Device() : nullptr;
  if (!device) return;
  const engine::IntSize out = device->OutputSize();
  if (out.width <= 0 || out.height <= 0) return;  // minimised: nothing to cover
  const Vector2 size{static_cast<float>(out.width), static_cast<float>(out.height)};
  const Vector2 centre = OpeningCentre(size);
  // The soft band lies just inside the dark edge; at the end it lies past every corner.
  const float edge = kSoftEdge * size.y;
  const float radius = CircleOpening::Radius(progress, CircleOpening::FullRadius(size, centre) + edge);
  const float outer = CircleOpening::FullRadius(size, centre) + 2 * edge;
  auto draw = [&](engine::Color colour) {
    return [&, colour](const engine::Rect& pixels) { render->DrawScreenRect(pixels, colour); };
  };
  engine::Color soft = transitionColor;
  soft.a *= 0.55f;
  CircleOpening::Ring(size, centre, radius - edge, radius, draw(soft));
  CircleOpening::Ring(size, centre, radius, outer, draw(transitionColor));
}

Vector2 GameCamera::OpeningCentre(Vector2 outputSize) const {
  Vector2 centre = outputSize * 0.5f;
  const engine::Camera* camera = GetCamera();
  const ICameraTarget* character = ICameraTarget::Of(GetWorld());
  auto* screen = GetWorld().GetSystem<engine::Screen>();
  if (!camera || !character || !screen) return centre;
  // The character's screen point, scaled from screen pixels to the drawing surface.
  const engine::Vector3 p = camera->WorldToScreenPoint(character->CameraTargetObject().GetTransform().GetPosition());
  const Vector2 scaled{p.x * outputSize.x / static_cast<float>(screen->Width()),
                       p.y * outputSize.y / static_cast<float>(screen->Height())};
  if (!std::isfinite(scaled.x) || !std::isfinite(scaled.y)) return centre;
  return {engine::Mathf::Clamp(scaled.x, 0.0f, outputSize.x), engine::Mathf::Clamp(scaled.y, 0.0f, outputSize.y)};
}

}  // namespace game
