/*
 * Multiplies a control's scale, and for a screen element also its offset, by the stored size
 * factor and keeps the result in place from frame to frame. Start reads the factor, and LateUpdate
 * repeats Apply, which compares the placement it finds with the one it last wrote to tell its own
 * work from a layout change. Results are computed from the remembered base, so repeating them does
 * not compound the growth. ScreenRect measures the control at its present scale; FittingScale uses
 * it to hold a group inside its parent, and SnapshotJson to report overlaps and controls outside
 * the safe area.
 */
#include "game/menus/ButtonSizeScale.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/settings/ButtonSizeSetting.h"

namespace game {

namespace {
/// Pixels two rectangles may share before they count as overlapping (rounding at their edges).
constexpr float kEdgeSlack = 0.5f;
/// The margin a fitted group keeps from its parent's edges, as a share of the parent's height.
constexpr float kFitMargin = 0.02f;

engine::Camera* CameraAbove(const engine::GameObject& go) {
  for (const engine::GameObject* o = &go; o; o = o->GetParent())
    if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
  return nullptr;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() + kEdgeSlack < b.xMax() && b.xMin() + kEdgeSlack < a.xMax() && a.yMin() + kEdgeSlack < b.yMax() &&
         b.yMin() + kEdgeSlack < a.yMax();
}

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
  const float x0 = std::min(a.xMin(), b.xMin());
  const float y0 = std::min(a.yMin(), b.yMin());
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Here the slack forgives: an edge up to half a pixel beyond the area still counts as inside.
bool Inside(const engine::Rect& r, const engine::Rect& area) {
  return r.xMin() + kEdgeSlack >= area.xMin() && r.yMin() + kEdgeSlack >= area.yMin() &&
         r.xMax() - kEdgeSlack <= area.xMax() && r.yMax() - kEdgeSlack <= area.yMax();
}
}  // namespace

void ButtonSizeScale::Start() {
  // Read only here, so a size chosen later does not reach a control that has already started.
  factor_ = ButtonSizeSetting::Factor(GetWorld());
  Apply();
}

void ButtonSizeScale::LateUpdate() { Apply(); }

void ButtonSizeScale::Apply() {
  if (factor_ == 1) return;
  engine::Transform& t = GetTransform();
  auto* rect = dynamic_cast<engine::RectTransform*>(&t);
  const engine::Vector2 position = rect ? rect->anchoredPosition : engine::Vector2{};
  // A placement this component did not write is the new base.
  if (!based_ || position != writtenPosition_ || t.GetLocalScale() != writtenScale_) {
    // Position and scale are rebased together, whichever of the two differed.
    basePosition_ = position;
    baseScale_ = t.GetLocalScale();
    based_ = true;
  }
  // During the call applied_ still holds the previous scale, which FittingScale needs to undo the
  // growth already on screen.
  applied_ = fitParent && rect ? FittingScale(factor_) : factor_;
  writtenScale_ = baseScale_ * applied_;
  // At a factor of 1.5 an offset of (-80, 60) becomes (-120, 90). A scene object stores zero,
  // matching the zero read above, so only its scale can reveal a new base.
  writtenPosition_ = rect ? basePosition_ * applied_ : engine::Vector2{};
  if (rect) rect->anchoredPosition = writtenPosition_;
  t.SetLocalScale(writtenScale_);
}

float ButtonSizeScale::FittingScale(float wanted) const {
  const auto* parent = GetGameObject().GetParent();
  const auto* parentRect = parent ? dynamic_cast<const engine::RectTransform*>(&parent->GetTransform()) : nullptr;
  const engine::Rect content = ScreenRect();
  if (!parentRect || content.width <= 0 || content.height <= 0) return wanted;
  // Scaled around the parent's middle, the content's reach from it grows with the scale: the
  // scale that fits brings its farther side to the parent's edge, less a margin.
  const engine::Rect room = parentRect->GetScreenRect();
  const engine::Vector2 middle = room.Center();
  // Dividing by the scale in effect gives the reach at scale 1, so the answer stays steady between
  // frames. In a room 1000 by 500 the margin is 10; a reach of 400 allows (500 - 10) / 400 =
  // 1.225, and the next frame measures 490 / 1.225 = 400 again.
  const float reachX = std::max(std::abs(content.xMin() - middle.x), std::abs(content.xMax() - middle.x)) / applied_;
  const float reachY = std::max(std::abs(content.yMin() - middle.y), std::abs(content.yMax() - middle.y)) / applied_;
  const float margin = kFitMargin * room.height;
  float fit = wanted;
  if (reachX > 0) fit = std::min(fit, (room.width * 0.5f - margin) / reachX);
  if (reachY > 0) fit = std::min(fit, (room.height * 0.5f - margin) / reachY);
  // A group already too large for its parent keeps its authored scale instead of shrinking.
  return std::max(1.0f, fit);
}

engine::Rect ButtonSizeScale::ScreenRect() const {
  if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform())) {
    if (!fitParent) return rect->GetScreenRect();
    // A group (the row of cards) is what its elements draw, which may reach past its own rectangle.
    engine::Rect all = rect->GetScreenRect();
    // Only direct children are joined in, and inactive ones are left out.
    for (const auto& child : GetGameObject().Children())
      if (child->IsActiveInHierarchy())
        if (const auto* r = dynamic_cast<const engine::RectTransform*>(&child->GetTransform()))
          all = Union(all, r->GetScreenRect());
    return all;
  }
  const auto* drawn = GetGameObject().GetComponentInChildren<engine::Renderer>();
  const engine::Camera* camera = CameraAbove(GetGameObject());
  if (!drawn || !camera) return {};
  const engine::Bounds b = drawn->GetBounds();
  const engine::Vector3 lo = camera->WorldToScreenPoint(b.Min());
  const engine::Vector3 hi = camera->WorldToScreenPoint(b.Max());
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

nlohmann::json ButtonSizeScale::SnapshotJson(engine::World& world) {
  std::vector<std::pair<std::string, engine::Rect>> shown;
  for (const ButtonSizeScale* control : world.FindObjectsOfType<ButtonSizeScale>())
    if (control->ScreenRect().width > 0) shown.emplace_back(control->GetGameObject().GetName(), control->ScreenRect());
  // Sorting by name keeps the report independent of the order in which the world lists its
  // objects.
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const auto* screen = world.GetSystem<engine::Screen>();
  const engine::Rect safe = screen ? screen->SafeArea() : engine::Rect{};
  nlohmann::json rects = nlohmann::json::object();
  nlohmann::json overlapping = nlohmann::json::array();
  nlohmann::json outside = nlohmann::json::array();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const auto& [name, r] = shown[i];
    rects[name] = {std::round(r.x), std::round(r.y), std::round(r.width), std::round(r.height)};
    if (screen && !Inside(r, safe)) outside.push_back(name);
    // Starting after i reports each pair once and compares no control with itself.
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (Overlap(r, shown[j].second)) overlapping.push_back({name, shown[j].first});
  }
  return {{"rects", rects}, {"overlapping", overlapping}, {"outside", outside}};
}

}  // namespace game
