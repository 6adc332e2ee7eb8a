#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/IBeforeRenderListener.h"
#include "engine/render/IVisibilityListener.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// Touching edges count as visible; NaN boxes never are.
bool Touches(const Rect& a, const Rect& b) { return RenderCulling::Touches(a, b); }
bool Inside(const Rect& a, const Rect& b) {
  return a.xMin() >= b.xMin() && a.xMax() <= b.xMax() && a.yMin() >= b.yMin() && a.yMax() <= b.yMax();
}

// The output pixels covering a world rectangle.
IntRect PixelsOf(const WorldToPixels& m, const Rect& world) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  for (Vector2 c : {Vector2{world.xMin(), world.yMin()}, Vector2{world.xMax(), world.yMin()},
                    Vector2{world.xMin(), world.yMax()}, Vector2{world.xMax(), world.yMax()}}) {
    const Vector2 p = m.Apply(c);
    x0 = first ? p.x : std::min(x0, p.x);
    y0 = first ? p.y : std::min(y0, p.y);
    x1 = first ? p.x : std::max(x1, p.x);
    y1 = first ? p.y : std::max(y1, p.y);
    first = false;
  }
  const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
  return {left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
}


}  // namespace

RenderSystem::RenderSystem(World& world, Platform* platform, RenderDef def)
    : world_(world), device_(platform ? platform->GetRenderDevice() : nullptr), batch_(device_),
      text_(std::make_unique<TextRenderService>(device_, world.GetLog())), headless_(!platform || platform->IsHeadless()) {
  clock_ = std::move(def.clock);
  if (!clock_) {
    clock_ = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
  }
  text_->SetBatch(&batch_);
  if (!def.fontTable.empty()) text_->LoadFontTable(def.fontTable);
  if (auto* resources = world.GetSystem<Resources>()) RegisterLoaders(*resources);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::RegisterLoaders(Resources& resources) {
  if (device_) Sprite::RegisterLoader(resources, *device_);
}

// --- collection, culling, visibility ------------------------------------

void RenderSystem::CollectFrom(GameObject& go) {
  // An object whose destruction is pending is skipped with everything under it.
  if (!go.IsActiveInHierarchy() || go.IsDestroyRequested()) return;
  for (auto& c : go.Components()) {
    if (!c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
    if (auto* r = dynamic_cast<Renderer*>(c.get())) renderers_.push_back(r);
    else if (auto* cam = dynamic_cast<Camera*>(c.get())) cameras_.push_back(cam);
    if (dynamic_cast<IBeforeRenderListener*>(c.get())) listeners_.push_back(Ref<Component>(*c));
  }
  for (auto& child : go.Children()) CollectFrom(*child);
}

void RenderSystem::CallBeforeRenderListeners() {
  // Each one is checked again when its turn comes: an earlier one may have disabled,
  // deactivated or destroyed it.
  auto listeners = listeners_;
  for (auto& ref : listeners) {
    Component* c = ref.Get();
    if (!c || !c->IsActiveAndEnabled() || world_.IsDestroyPending(*c)) continue;
    Guarded(world_.GetLog(), [c] { return "OnBeforeRender of " + c->GetName(); },
            [c] { dynamic_cast<IBeforeRenderListener&>(*c).OnBeforeRender(); });
  }
}

void RenderSystem::Collect(World& world) {
  // The hierarchy is walked again only when its make-up changed since the last walk.
  if (world.StructureVersion() != collectedVersion_) {
    collectedVersion_ = world.StructureVersion();
    renderers_.clear();
    cameras_.clear();
    listeners_.clear();
    // Depth-first over the loaded scenes: the hierarchy order that breaks sorting ties.
    for (Scene* s : world.LoadedScenes())
      for (auto& root : s->Roots()) CollectFrom(*root);
    culling_.Reset(renderers_);
    wasVisible_.assign(renderers_.size(), 0);
    visible_.clear();
    for (std::uint32_t i = 0; i < renderers_.size(); ++i)
      if (renderers_[i]->IsVisible()) visible_.push_back(i);
  }
  std::stable_sort(cameras_.begin(), cameras_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

bool RenderSystem::DrawKey::operator<(const DrawKey& o) const {
  if (layer != o.layer) return layer < o.layer;
  if (order != o.order) return order < o.order;
  return index < o.index;
}

RenderSystem::DrawKey RenderSystem::KeyOf(const Renderer& r, std::uint32_t index) {
  return {r.SortingLayerIndex(), r.sortingOrder, index};
}

// Ties keep their input order, so callers must pass hierarchy order. The layer outranks the order
// value: Foreground (rank 2) at -5 still draws after Default (rank 1) at 100.
void RenderSystem::SortForDrawing(std::vector<Renderer*>& renderers) {
  std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
    int la = a->SortingLayerIndex(), lb = b->SortingLayerIndex();
    if (la != lb) return la < lb;
    return a->sortingOrder < b->sortingOrder;
  });
}

const std::vector<Renderer*>& RenderSystem::DrawOrder() const {
  order_ = renderers_;
  SortForDrawing(order_);
  return order_;
}

void RenderSystem::UpdateVisibility() {
  views_.clear();
  for (Camera* c : cameras_) views_.push_back(c->WorldViewRect());
  culling_.Refresh();
  // Only what lies near a view is looked at; the rest stays unseen at no cost.
  seen_.clear();
  for (const Rect& view : views_) culling_.Query(view, seen_);
  std::sort(seen_.begin(), seen_.end());
  seen_.erase(std::unique(seen_.begin(), seen_.end()), seen_.end());
  for (std::uint32_t i : visible_) {
    wasVisible_[i] = 1;
    culling_.At(i)->visibleTo_.clear();
  }
  std::vector<std::uint32_t> now;
  for (std::uint32_t i : seen_) {
    Renderer& r = *culling_.At(i);
    int layer = r.GetGameObject().layer;
    for (std::size_t k = 0; k < cameras_.size(); ++k)
      if (cameras_[k]->SeesLayer(layer) && Touches(culling_.Box(i), views_[k])) r.visibleTo_.push_back(cameras_[k]);
    if (r.IsVisible()) now.push_back(i);
  }
  TellVisibilityChanges(now);
  visible_ = std::move(now);
  // The draw list: what some camera sees, in draw order.
  keyed_.clear();
  for (std::uint32_t i : visible_) keyed_.emplace_back(KeyOf(*culling_.At(i), i), i);
  std::sort(keyed_.begin(), keyed_.end());
  drawList_.clear();
  for (auto& [key, i] : keyed_) drawList_.push_back(i);
}

void RenderSystem::TellVisibilityChanges(const std::vector<std::uint32_t>& now) {
  keyed_.clear();
  for (std::uint32_t i : visible_)
    if (!culling_.At(i)->IsVisible()) keyed_.emplace_back(KeyOf(*culling_.At(i), i), i);
  for (std::uint32_t i : now)
    if (!wasVisible_[i]) keyed_.emplace_back(KeyOf(*culling_.At(i), i), i);
  for (std::uint32_t i : visible_) wasVisible_[i] = 0;
  // Listeners hear of the changes in draw order, after the pass, so whatever they change
  // cannot disturb it.
  std::sort(keyed_.begin(), keyed_.end());
  auto& changes = visibilityChanges_;
  changes.clear();
  for (auto& [key, i] : keyed_) {
    Renderer& r = *culling_.At(i);
    changes.emplace_back(Ref<GameObject>(r.GetGameObject()), r.IsVisible());
  }
  for (auto& [go, visible] : changes) {
    if (!go) continue;
    for (auto* l : go->GetComponents<IVisibilityListener>()) visible ? l->OnBecameVisible() : l->OnBecameInvisible();
  }
  changes.clear();  // holds Refs: let go of them until the next frame
}

void RenderSystem::OnBeforeRender(World& world) {
  Collect(world);
  if (!listeners_.empty()) {
    CallBeforeRenderListeners();
    Collect(world);  // the listeners may have moved, shown or hidden what is drawn
  }
  UpdateVisibility();
  stats_ = {};
  stats_.renderers = static_cast<int>(renderers_.size());
  stats_.visible = static_cast<int>(drawList_.size());
}

// --- drawing ------------------------------------------------------------

WorldToPixels RenderSystem::PixelMapping(const Camera& camera) const {
  // Derived from the camera's own conversion so drawing and picking always agree;
  // screen pixels are scaled to the device's output if the two differ.
  IntSize out = device_->OutputSize();
  Vector2 screen{static_cast<float>(out.width), static_cast<float>(out.height)};
  if (auto* s = world_.GetSystem<Screen>()) screen = {static_cast<float>(s->Width()), static_cast<float>(s->Height())};
  float kx = static_cast<float>(out.width) / screen.x, ky = static_cast<float>(out.height) / screen.y;
  // Projecting the origin and the two unit points yields the whole matrix: the differences are its
  // columns and the origin its offset. This relies on the conversion being affine in x and y.
  Vector3 o = camera.WorldToScreenPoint({0, 0, 0});
  Vector3 ex = camera.WorldToScreenPoint({1, 0, 0});
  Vector3 ey = camera.WorldToScreenPoint({0, 1, 0});
  WorldToPixels m;
  m.m00 = (ex.x - o.x) * kx;
  m.m01 = (ey.x - o.x) * kx;
  // Screen y grows upward and pixel y downward, hence the minus signs and the subtraction from the
  // height. With output height 1200, ky 2 and o.y 300, ty is 1200 - 600 = 600.
  m.m10 = -(ex.y - o.y) * ky;
  m.m11 = -(ey.y - o.y) * ky;
  m.tx = o.x * kx;
  m.ty = static_cast<float>(out.height) - o.y * ky;
  return m;
}

Rect RenderSystem::OutputPixelRect(const Camera& camera) const {
  Rect px = camera.PixelRect();
  if (auto* s = world_.GetSystem<Screen>()) {
    IntSize out = device_->OutputSize();
    float kx = static_cast<float>(out.width) / static_cast<float>(s->Width());
    float ky = static_cast<float>(out.height) / static_cast<float>(s->Height());
    px = {px.x * kx, px.y * ky, px.width * kx, px.height * ky};
  }
  return px;
}

bool RenderSystem::FillsOutput(const Camera& camera) const {
  // Only a solid colour hides what was there before, so the other clear modes need the black clear
  // even with a full viewport.
  if (camera.clearFlags != CameraClearFlags::SolidColor) return false;
  IntSize out = device_->OutputSize();
  Rect px = OutputPixelRect(camera);
  return px.xMin() <= 0 && px.yMin() <= 0 && px.xMax() >= static_cast<float>(out.width) &&
         px.yMax() >= static_cast<float>(out.height);
}

void RenderSystem::DrawCamera(Camera& camera) {
  Rect px = OutputPixelRect(camera);
  clips_.assign(1, px);
  ApplyClip();
  // A device that draws on the CPU leaves out what this camera's opaque drawing hides.
  if (occlusion_) device_->BeginOcclusion();
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    Color bg = camera.backgroundColor;
    bg.a = 1;
    device_->FillRect(ToPixels(px), bg);
  }
  RenderContext ctx{&camera, PixelMapping(camera), &batch_, text_.get()};
  Rect view = camera.WorldViewRect();
  for (std::uint32_t i : drawList_) {
    Renderer* r = culling_.At(i);
    if (!camera.SeesLayer(r->GetGameObject().layer) || !Touches(culling_.Box(i), view)) continue;
    r->Draw(ctx);
    ++stats_.drawn;
  }
  batch_.Flush();
  if (occlusion_) device_->EndOcclusion();
  PrefetchAhead(camera, ctx, view);
  cameraRendered.Invoke(camera);
  batch_.Flush();
  clips_.clear();
  ApplyClip();
}

Rect RenderSystem::ViewAhead(const Camera& camera, const Rect& view) {
  if (warmingUp_) {  // a new scene's first view: all around it, as far as half a view
    return Rect::MinMax(view.xMin() - view.width / 2, view.yMin() - view.height / 2, view.xMax() + view.width / 2,
                        view.yMax() + view.height / 2);
  }
  auto last = std::find_if(lastViews_.begin(), lastViews_.end(), [&](const auto& v) { return v.first == &camera; });
  if (last == lastViews_.end()) {
    lastViews_.emplace_back(&camera, view);
    return {};
  }
  const Vector2 step{view.x - last->second.x, view.y - last->second.y};
  const bool sameSize = view.width == last->second.width && view.height == last->second.height;
  last->second = view;
  if (!sameSize || (step.x == 0 && step.y == 0)) return {};
  // Where the view will be in a moment at this pace, at most a view further.
  Vector2 ahead = step * kPrefetchFrames;
  ahead.x = std::clamp(ahead.x, -view.width, view.width);
  ahead.y = std::clamp(ahead.y, -view.height, view.height);
  return Rect::MinMax(std::min(view.xMin(), view.xMin() + ahead.x), std::min(view.yMin(), view.yMin() + ahead.y),
                      std::max(view.xMax(), view.xMax() + ahead.x), std::max(view.yMax(), view.yMax() + ahead.y));
}

void RenderSystem::PrefetchAhead(Camera& camera, RenderContext& ctx, const Rect& view) {
  const Rect ahead = ViewAhead(camera, view);
  if (ahead.width <= 0 || ahead.height <= 0) return;
  // What the scrolling view is about to meet gets ready before it shows: scenery ahead, and
  // the parts of scenery in view that reach beyond it (a wide backdrop held in tiles).
  device_->BeginPrefetch(PixelsOf(ctx.toPixels, ahead));
  ahead_.clear();
  culling_.Query(ahead, ahead_);
  for (std::uint32_t i : ahead_) {
    Renderer* r = culling_.At(i);
    const Rect& box = culling_.Box(i);
    if (!camera.SeesLayer(r->GetGameObject().layer) || Inside(box, view) || !Touches(box, ahead)) continue;
    r->Draw(ctx);
  }
  batch_.Flush();
  device_->EndPrefetch();
}

void RenderSystem::OnInput(World&) { frameStart_ = clock_(); }

void RenderSystem::OnSceneLoaded(World&) { warmUp_ = true; }

void RenderSystem::OnRender(World&) {
  drawing_ = device_ && device_->OutputSize().width > 0 && device_->OutputSize().height > 0;
  if (!drawing_) return;  // minimised: nothing to draw into
  batch_.ResetStats();
  clips_.clear();
  ApplyClip();
  // The first camera's background replaces the black clear when it fills the whole output:
  // one full-screen fill less per frame.
  // The world cameras before the first that draws the interface may draw into a smaller
  // picture, stretched over the screen before the interface is drawn at full size.
  bool scaled = PictureScale() < 1 && device_->BeginScaledPicture(PictureScale());
  auto first = std::find_if(cameras_.begin(), cameras_.end(), [](Camera* c) { return c->IsActiveAndEnabled(); });
  if (first == cameras_.end() || !FillsOutput(**first)) device_->Clear(Color::Black());
  // The first frame after a scene load prepares the surroundings of each view at once; it
  // shows behind the scene's opening.
  warmingUp_ = std::exchange(warmUp_, false);
  if (warmingUp_) device_->PrefetchWithoutLimit();
  // Views of cameras gone since are forgotten (a new camera may come at the same address).
  std::erase_if(lastViews_, [this](const auto& v) {
    return std::find(cameras_.begin(), cameras_.end(), static_cast<const Camera*>(v.first)) == cameras_.end();
  });
  for (Camera* c : cameras_) {
    if (!c->IsActiveAndEnabled()) continue;
    if (scaled && c->SeesLayer(Camera::kInterfaceLayer)) {
      device_->EndScaledPicture();
      scaled = false;
    }
    DrawCamera(*c);
  }
  if (scaled) device_->EndScaledPicture();
  stats_.submissions = batch_.Submissions();
}

void RenderSystem::OnPresent(World& world) {
  if (device_) {
    batch_.Flush();
    clips_.clear();
    ApplyClip();
    for (auto& file : pendingShots_) {
      std::string error;
      if (!device_->SavePng(file, error)) world.GetLog().Error("Screenshot failed: " + error);
    }
    if (drawing_) device_->Present();
  }
  pendingShots_.clear();
  text_->EndFrame();
  if (drawing_ && frameStart_ >= 0 && !headless_) {
    const int rate = world.targetFrameRate > 0 ? world.targetFrameRate : 60;
    pictureScale_.OnFrame(frameStart_, clock_() - frameStart_, 1.0 / rate);
  }
  frameStart_ = -1;
  drawing_ = false;
}

// --- immediate screen-space drawing -------------------------------------

Rect RenderSystem::ToPixels(const Rect& screen) const {
  float h = device_ ? static_cast<float>(device_->OutputSize().height) : 0.0f;
  // The top edge becomes the pixel y: on a 1080 high output a rect from y 0 to 100 starts at 980.
  return {screen.x, h - screen.yMax(), screen.width, screen.height};
}

void RenderSystem::ApplyClip() {
  if (!device_) return;
  if (clips_.empty()) {
    device_->SetClip(nullptr);
    return;
  }
  Rect r = ToPixels(clips_.back());
  // Rounded outward so partly covered border pixels stay drawable: 10.4 to 20.2 becomes 10 to 21.
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  IntRect clip{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  device_->SetClip(&clip);
}

void RenderSystem::PushClipRect(const Rect& rect) {
  // Quads already queued belong to the old clip and must go out under it.
  batch_.Flush();
  Rect r = rect;
  if (!clips_.empty()) {
    const Rect& top = clips_.back();
    float x0 = std::max(r.xMin(), top.xMin()), y0 = std::max(r.yMin(), top.yMin());
    float x1 = std::min(r.xMax(), top.xMax()), y1 = std::min(r.yMax(), top.yMax());
    // Disjoint rects collapse to zero size instead of a negative one: 150..200 inside 0..100 gives
    // x0 = 150 and x1 = 100, and the maximum makes both 150.
    r = Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
  }
  clips_.push_back(r);
  ApplyClip();
}

// Each pop must match a push; an extra one while a camera draws would remove its viewport clip. An
// empty stack is tolerated.
void RenderSystem::PopClipRect() {
  batch_.Flush();
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void RenderSystem::DrawFullScreenQuad(Color color) {
  if (!device_) return;
  IntSize out = device_->OutputSize();
  if (out.width <= 0 || out.height <= 0) return;
  batch_.Flush();
  device_->SetClip(nullptr);  // a fade covers everything, whatever clip is active
  device_->FillRect({0, 0, static_cast<float>(out.width), static_cast<float>(out.height)}, color);
  ApplyClip();
}

void RenderSystem::DrawScreenRect(const Rect& rect, Color color) {
  if (!device_) return;
  batch_.Flush();
  device_->FillRect(ToPixels(rect), color);
}

void RenderSystem::DrawScreenQuad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color) {
  if (!device_) return;
  float h = static_cast<float>(device_->OutputSize().height);
  Vector2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = {corners[i].x, h - corners[i].y};
  // Corners run counterclockwise from the bottom left while v grows downward, so the bottom
  // corners take uv.yMax.
  const Vector2 uvs[4] = {{uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}, {uv.xMin(), uv.yMin()}};
  batch_.Quad(texture, px, uvs, color);
}

void RenderSystem::DrawScreenSprite(const Sprite& sprite, const Rect& rect, Color color, bool flipX, bool flipY) {
  if (!sprite.texture || sprite.texture->Width() <= 0 || sprite.texture->Height() <= 0) return;
  float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
  Rect uv{sprite.rect.x / tw, sprite.rect.y / th, sprite.rect.width / tw, sprite.rect.height / th};
  // A flip starts at the far edge with a negative size: x 0.25, width 0.5 becomes x 0.75, width
  // -0.5, which ends at 0.25.
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}, {rect.xMax(), rect.yMax()},
                              {rect.xMin(), rect.yMax()}};
  DrawScreenQuad(sprite.texture->Id(), corners, uv, color);
}

// --- capture ------------------------------------------------------------

bool RenderSystem::SaveScreenshot(const std::string& file, std::string& error) {
  if (!device_) {
    error = "no render device";
    return false;
  }
  batch_.Flush();
  return device_->SavePng(file, error);
}

void RenderSystem::RequestScreenshot(const std::string& file) { pendingShots_.push_back(file); }

}  // namespace engine
