// UiSystem: canvas registry, draw order, graphic raycasts and world placement.
// Drawing lives in UiSystemDraw.cpp.
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world) {}
UiSystem::~UiSystem() = default;

void UiSystem::SetScreenSize(Vector2 size) {
  // The size is captured by value, and this replaces a source set earlier.
  screenSource_ = [size] { return size; };
}

// A source that was set wins over the world's Screen. The result may be zero, so callers that need
// a usable size go through GetScreenSize.
Vector2 UiSystem::CurrentScreen() const {
  if (screenSource_) return screenSource_();
  // Without a source set: the input module's Screen, when the world has one.
  if (Screen* screen = world_.GetSystem<Screen>()) {
    if (screen->IsMinimised()) return {};
    return {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
  }
  return {};
}

Vector2 UiSystem::GetScreenSize() const {
  Vector2 s = CurrentScreen();
  // Both sides must be positive to replace the remembered size. Until that happens the initial
  // 1920 x 1080 is returned.
  if (s.x > 0 && s.y > 0) lastScreen_ = s;
  return lastScreen_;
}

bool UiSystem::IsMinimised() const {
  Vector2 s = CurrentScreen();
  // A world with neither a source nor a Screen also reads as 0 x 0, but does not count as
  // minimised: its layout goes on with the remembered size.
  bool hasSource = screenSource_ || world_.GetSystem<Screen>();
  return hasSource && (s.x <= 0 || s.y <= 0);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  for (auto& c : canvases_)
    if (c.Get() == &canvas) return;
  canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                 [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; }),
                  canvases_.end());
}

std::vector<Canvas*> UiSystem::RootCanvasesInDrawOrder() const {
  std::vector<Canvas*> out;
  for (auto& r : canvases_)
    if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  // The key compares group, camera depth, then sorting order. A camera canvas at depth 5 gives (0,
  // 5, order) and still sorts before an overlay's (1, 0, order). worldCamera is read only for
  // camera canvases.
  auto key = [](const Canvas* c) {
    bool camera = c->IsCameraCanvas();
    return std::tuple(camera ? 0 : 1, camera ? CanvasCamera::Depth(*c->worldCamera) : 0.0f, c->sortingOrder);
  };
  // Stable, so canvases with equal keys keep the order in which they registered.
  std::stable_sort(out.begin(), out.end(), [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
  return out;
}

namespace {
// Adds an object's own graphics before descending, so children come later in the list and draw on
// top. An inactive object ends the walk for its whole subtree.
void CollectUnder(const GameObject& go, std::vector<Graphic*>& out) {
  if (!go.IsActiveInHierarchy()) return;
  for (auto* g : go.GetComponents<Graphic>())
    if (g->IsActiveAndEnabled()) out.push_back(g);
  for (auto& ch : go.Children()) CollectUnder(*ch, out);
}
}  // namespace

void UiSystem::CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out) {
  CollectUnder(canvas.GetGameObject(), out);
}

void UiSystem::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  for (Canvas* c : RootCanvasesInDrawOrder()) RaycastCanvas(*c, eventData.position, results);
}

void UiSystem::RaycastCanvas(const Canvas& canvas, Vector2 screen, std::vector<RaycastResult>& results) const {
  Rect area = canvas.GetPixelRect();
  // Points exactly on the edge still count as inside.
  if (screen.x < area.xMin() || screen.x > area.xMax() || screen.y < area.yMin() || screen.y > area.yMax()) return;
  // One buffer is reused between raycasts to save allocations; its pointers mean nothing after
  // this call, and a nested raycast would overwrite it.
  scratch_.clear();
  CollectGraphics(canvas, scratch_);
  bool camera = canvas.IsCameraCanvas();
  for (std::size_t i = 0; i < scratch_.size(); ++i) {
    Graphic* g = scratch_[i];
    if (!g->raycastTarget || !g->HitTest(screen)) continue;
    if (!CanvasGroup::EffectOn(g->GetGameObject()).blocksRaycasts) continue;
    RaycastResult r;
    r.gameObject = &g->GetGameObject();
    r.module = this;
    // Camera canvases and overlays get different tiers, and what order holds depends on the tier:
    // camera depth for the first, the canvas's sorting order for the second.
    r.tier = camera ? 1 : 2;
    r.order = camera ? CanvasCamera::Depth(*canvas.worldCamera) : static_cast<float>(canvas.sortingOrder);
    r.sortingLayer = 0;
    r.sortingOrder = camera ? canvas.sortingOrder : 0;
    // The index counts all collected graphics, including those that take no hits, so a larger
    // depth means drawn later within this canvas.
    r.depth = static_cast<int>(i);
    r.screenPosition = screen;
    r.worldPosition = g->GetTransform().GetPosition();
    r.creation = g->GetGameObject().GetInstanceID();
    results.push_back(r);
  }
}

// --- placement ------------------------------------------------------------

void UiSystem::OnBeforeRender(World&) {
  // Minimised: keep every placement as it was.
  if (IsMinimised()) return;
  for (Canvas* c : RootCanvasesInDrawOrder()) PlaceCanvas(*c);
}

void UiSystem::PlaceCanvas(Canvas& canvas) {
  auto* root = dynamic_cast<RectTransform*>(&canvas.GetTransform());
  if (!root) return;
  Rect px = canvas.GetPixelRect();
  float f = canvas.GetScaleFactor();
  if (canvas.IsCameraCanvas()) {
    CanvasCamera::PlaceCanvas(*canvas.worldCamera, canvas, *root);
  } else {
    // An overlay's world is the screen: one world unit per pixel.
    root->SetPosition({px.x + root->pivot.x * px.width, px.y + root->pivot.y * px.height, 0.0f});
    // The scale turns canvas units into pixels for everything below: with a factor of 2, a child
    // 100 units from the root's pivot sits 200 pixels away.
    root->SetLocalScale({f, f, 1.0f});
  }
  PlaceChildren(*root);
}

// Works down from the parent. A child without a RectTransform, or an inactive one, is skipped
// together with all that lies under it.
void UiSystem::PlaceChildren(RectTransform& parent) {
  for (auto& ch : parent.GetGameObject().Children()) {
    auto* rt = dynamic_cast<RectTransform*>(&ch->GetTransform());
    if (!rt || !ch->IsActiveInHierarchy()) continue;
    Vector2 p = rt->GetLocalPivotPosition();
    Vector3 old = rt->GetLocalPosition();
    // Writes only when x or y differs, sparing unchanged transforms, and keeps the z that was set
    // on the object.
    if (old.x != p.x || old.y != p.y) rt->SetLocalPosition({p.x, p.y, old.z});
    PlaceChildren(*rt);
  }
}

}  // namespace engine
