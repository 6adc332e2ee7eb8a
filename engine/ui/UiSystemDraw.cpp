// UiSystem drawing: overlays after the cameras, camera canvases while their
// camera renders; each graphic inside the clip of the masks above it.
#include <optional>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiPainters.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiSystem::DrawCanvas(const Canvas& canvas, UiPainter& painter) {
  std::vector<Graphic*> graphics;
  CollectGraphics(canvas, graphics);
  // Drawing runs each graphic's own code, so the list is held as references: one that is gone by
  // its turn reads as null and is skipped.
  std::vector<Ref<Graphic>> refs(graphics.begin(), graphics.end());
  for (auto& r : refs) {
    Graphic* g = r.Get();
    if (!g) continue;
    std::optional<Rect> clip = RectMask2D::ClipRectFor(g->GetGameObject());
    // An empty clip would show nothing, so the graphic is skipped before any push; past this point
    // each push has its pop.
    if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
    if (clip) painter.PushClip(*clip);
    g->Draw(painter);
    if (clip) painter.PopClip();
  }
}

void UiSystem::DrawCameraCanvas(const Canvas& canvas, RenderContext& ctx) {
  if (IsMinimised()) return;
  auto* render = world_.GetSystem<RenderSystem>();
  float height = GetScreenSize().y;
  // The painter flips y against the height of the output it draws to, so the device's size is
  // preferred and the screen size is the fallback.
  if (render && render->Device()) height = static_cast<float>(render->Device()->OutputSize().height);
  CameraPainter painter(ctx, render, height);
  DrawCanvas(canvas, painter);
}

void UiSystem::OnRender(World&) {
  auto* render = world_.GetSystem<RenderSystem>();
  if (!render || IsMinimised()) return;
  OverlayPainter painter(*render);
  // Camera canvases are left out here because DrawCameraCanvas draws them during their camera's
  // pass.
  for (Canvas* c : RootCanvasesInDrawOrder())
    if (!c->IsCameraCanvas()) DrawCanvas(*c, painter);
}

}  // namespace engine
