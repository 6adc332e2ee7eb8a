/*
 * Turns sounds that have just started into caption lines and keeps those lines clear of a chosen
 * scene object. Each frame Update collects new sounds into the queue, drops expired captions,
 * writes the rest to the line texts and then places the bands. Start must run first, because it
 * records the authored position, size and band widths from which the placing is worked out each
 * time.
 */
#include "game/audio/CaptionView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loc/Localization.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundCaptions.h"
#include "game/settings/CaptionsSetting.h"

namespace game {

namespace {

/// The band a line's text lies on (the text's own object when it has no parent).
engine::GameObject& BandOf(const engine::Text& text) {
  engine::GameObject& go = text.GetGameObject();
  return go.GetParent() ? *go.GetParent() : go;
}

/// Pixels between the bands and what they keep clear of.
constexpr float kGap = 8.0f;
/// The least share of their width the bands keep when they give up their left end.
constexpr float kMinShare = 0.6f;

// The search begins at the object itself and goes up through its parents, so the nearest camera
// wins.
engine::Camera* CameraAbove(const engine::GameObject& go) {
  for (const engine::GameObject* o = &go; o; o = o->GetParent())
    if (auto* camera = o->GetComponent<engine::Camera>()) return camera;
  return nullptr;
}

// Only the direct children's local x and y count, with a small tolerance; depth is ignored, and an
// object without children counts as resting.
bool Resting(const engine::GameObject& go) {
  for (const auto& child : go.Children()) {
    const engine::Vector3 p = child->GetTransform().GetLocalPosition();
    if (std::abs(p.x) > 1e-3f || std::abs(p.y) > 1e-3f) return false;
  }
  return true;
}

}  // namespace

void CaptionView::Start() {
  // Read once, so a change of the setting while this view lives has no effect on it.
  on_ = CaptionsSetting::IsOn(GetWorld());
  if (auto* rt = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
    authoredPosition_ = rt->anchoredPosition;
    authoredSize_ = rt->sizeDelta;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    ShowLine(i, {});
    auto* band = lines[i] ? dynamic_cast<engine::RectTransform*>(&BandOf(*lines[i]).GetTransform()) : nullptr;
    // A missing line still adds an entry, which keeps the indices of bandWidths_ in step with
    // lines.
    bandWidths_.push_back(band ? band->sizeDelta.x : 0.0f);
  }
  if (!keepClearOf.empty()) obstacle_ = GetWorld().FindGameObject(keepClearOf);
}

void CaptionView::Update() {
  if (!on_) return;
  TakeNewSounds();
  queue_.Expire(GetTime().time);
  ShowLines();
  KeepClear();
}

CaptionView::Giving CaptionView::GiveWay(const engine::Rect& bands, const engine::Rect& obstacle, float gap,
                                         float minShare) {
  if (obstacle.width <= 0 || !bands.Overlaps(obstacle)) return {};
  // With bands from x 100 to 700, an obstacle ending at 250 and a gap of 8, the trim is 250 + 8 -
  // 100 = 158. That leaves 442 of 600, above the 360 that a share of 0.6 asks for, so the left end
  // is given up. An obstacle ending at 400 would leave only 292, so the bands rise instead.
  const float trim = obstacle.xMax() + gap - bands.xMin();
  // Trimming the left end only helps when the obstacle covers that end; one that starts further in
  // would leave a piece of band on its left.
  if (obstacle.xMin() <= bands.xMin() + gap && bands.width - trim >= minShare * bands.width) return {trim, 0};
  return {0, obstacle.yMax() + gap - bands.yMin()};
}

engine::Rect CaptionView::RestingObstacle() const {
  engine::GameObject* go = obstacle_.Get();
  const engine::Camera* camera = go ? CameraAbove(*go) : nullptr;
  // The empty result means "not resting now", and KeepClear then goes on using the last rectangle
  // it stored.
  if (!camera || !go->IsActiveInHierarchy() || !Resting(*go)) return {};
  bool any = false;
  engine::Bounds all;
  for (engine::Renderer* r : go->GetComponentsInChildren<engine::Renderer>()) {
    if (!r->IsEnabled()) continue;
    // The box starts from the first enabled renderer, so the default bounds never become part of
    // it.
    if (any) all.Encapsulate(r->GetBounds());
    else all = r->GetBounds();
    any = true;
  }
  if (!any) return {};
  // Two opposite corners are projected, and min and max put them in order whichever way the camera
  // is turned.
  const engine::Vector3 a = camera->WorldToScreenPoint(all.Min()), b = camera->WorldToScreenPoint(all.Max());
  return engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

void CaptionView::KeepClear() {
  auto* rt = dynamic_cast<engine::RectTransform*>(&GetTransform());
  engine::Canvas* canvas = rt ? rt->GetRootCanvas() : nullptr;
  if (!rt || !canvas || !obstacle_) return;
  // The lens away (dragged, or shown elsewhere) keeps the place it last rested at for the
  // bands, so they do not follow a lens that is being moved.
  if (const engine::Rect resting = RestingObstacle(); resting.width > 0) obstacleRect_ = resting;
  // The rectangles are in screen pixels but positions and sizes are in canvas units, hence the
  // divisions by the scale below; a scale of 0 or less cannot be used for that.
  const float scale = canvas->GetScaleFactor();
  if (scale <= 0) return;
  // Measured at the authored place, so the bands do not creep from where they gave way last.
  rt->anchoredPosition = authoredPosition_;
  rt->sizeDelta = authoredSize_;
  const Giving giving = GiveWay(rt->GetScreenRect(), obstacleRect_, kGap, kMinShare);
  const float trim = giving.trimLeft / scale;
  // With a centred pivot, moving by half the trim while shrinking by all of it holds the right
  // edge still: a trim of 40 moves the centre by 20, the left edge by 40 and the right edge by 0.
  rt->anchoredPosition = {authoredPosition_.x + trim / 2, authoredPosition_.y + giving.raise / scale};
  rt->sizeDelta.x = authoredSize_.x - trim;
  // Each band has a width of its own and is shortened by the same amount, again from its recorded
  // width so that trims do not add up over frames.
  for (std::size_t i = 0; i < lines.size() && i < bandWidths_.size(); ++i)
    if (auto* band = lines[i] ? dynamic_cast<engine::RectTransform*>(&BandOf(*lines[i]).GetTransform()) : nullptr)
      band->sizeDelta.x = bandWidths_[i] - trim;
}

void CaptionView::TakeNewSounds() {
  const std::vector<const engine::AudioSource*> started = watch_.Started(GetWorld());
  if (!captions) return;
  for (const engine::AudioSource* source : started) {
    const engine::AudioClip* clip = source->GetPlayingClip();
    if (!clip) continue;
    // An empty term marks a sound the table does not name; it gets no caption.
    const std::string term = captions->TermFor(clip->GetPath());
    if (!term.empty()) queue_.Show(term, clip->GetLength(), GetTime().time);
  }
}

void CaptionView::ShowLines() {
  auto* loc = GetWorld().GetSystem<engine::Localization>();
  // The newest caption takes the bottom line; a translation marked absent shows nothing.
  std::vector<std::string> texts;
  for (auto c = queue_.Shown().rbegin(); c != queue_.Shown().rend(); ++c) {
    std::string text = loc ? loc->GetTranslation(c->term) : std::string();
    // Skipped captions take no line, so an older one moves down into the free place. Without a
    // Localization system every text is empty and all bands hide.
    if (!text.empty() && text != "x") texts.push_back(std::move(text));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) ShowLine(i, i < texts.size() ? texts[i] : std::string());
}

void CaptionView::ShowLine(std::size_t line, const std::string& text) {
  engine::Text* t = lines[line].Get();
  if (!t) return;
  if (t->GetText() != text) t->SetText(text);
  engine::GameObject& band = BandOf(*t);
  // True only when the band's state is wrong: active with no text, or inactive with some. As this
  // runs every frame, SetActive is called just on a change.
  if (band.IsActiveSelf() == text.empty()) band.SetActive(!text.empty());
}

nlohmann::json CaptionView::SnapshotJson(engine::World& world) {
  const CaptionView* view = world.FindObjectOfType<CaptionView>(true);
  if (!view) return nullptr;
  nlohmann::json texts = nlohmann::json::array();
  // Lines are stored bottom first, so walking them backwards gives the top line first. A view with
  // nothing showing gives an empty array, not null.
  for (auto line = view->lines.rbegin(); line != view->lines.rend(); ++line)
    if (const engine::Text* t = line->Get(); t && BandOf(*t).IsActiveSelf() && !t->GetText().empty())
      texts.push_back(t->GetText());
  return texts;
}

}  // namespace game
