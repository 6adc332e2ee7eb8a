#pragma once
// UiSystem: the canvases of a world — their screen size, their draw order,
// the pointer hits on their graphics (the event system asks it first), the
// placement of their objects in the world, and their drawing after the
// cameras (overlays) or with their camera (camera canvases).
//
// The screen size comes from a source the application sets (the input
// module's Screen); a zero width or height (minimised) keeps the last size.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"
#include "engine/ui/Raycaster.h"

namespace engine {

class Canvas;
class Graphic;
class UiPainter;
struct RenderContext;
class RectTransform;
class World;

class UiSystem : public WorldSystem, public IRaycaster {
 public:
  explicit UiSystem(World& world);
  ~UiSystem() override;

  /// Where the screen size (pixels) is read each time it is needed.
  void SetScreenSizeSource(std::function<Vector2()> source) { screenSource_ = std::move(source); }
  /// A fixed screen size (tests; runs without a Screen).
  void SetScreenSize(Vector2 size);
  /// The screen size in pixels; the last non-zero size while minimised.
  [[nodiscard]] Vector2 GetScreenSize() const;
  /// True while the screen has no drawable area (layout and drawing are skipped).
  [[nodiscard]] bool IsMinimised() const;

  /// Canvases register while enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  /// Enabled root canvases in draw order: camera canvases by camera depth and
  /// sorting order, then overlays by sorting order. Valid until the end of the call.
  [[nodiscard]] std::vector<Canvas*> RootCanvasesInDrawOrder() const;
  /// The active graphics under a canvas in draw order (parents before children, siblings in order).
  static void CollectGraphics(const Canvas& canvas, std::vector<Graphic*>& out);

  /// Every graphic under the pointer that is a raycast target and not hidden by a
  /// canvas group (blocksRaycasts) or a mask.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const override;

  /// Draws one canvas's graphics in order, with their masks' clips.
  static void DrawCanvas(const Canvas& canvas, UiPainter& painter);
  /// Called by a camera canvas while its camera renders.
  void DrawCameraCanvas(const Canvas& canvas, RenderContext& ctx);

  /// Places the canvases' objects in the world (positions follow the rectangles).
  void OnBeforeRender(World& world) override;
  /// Draws the overlay canvases after the cameras.
  void OnRender(World& world) override;

 private:
  /// The size the source reports now (0 x 0 while minimised).
  [[nodiscard]] Vector2 CurrentScreen() const;
  void PlaceCanvas(Canvas& canvas);
  static void PlaceChildren(RectTransform& parent);
  void RaycastCanvas(const Canvas& canvas, Vector2 screen, std::vector<RaycastResult>& results) const;

  World& world_;
  std::function<Vector2()> screenSource_;
  mutable Vector2 lastScreen_{1920.0f, 1080.0f};
  std::vector<Ref<Canvas>> canvases_;
  mutable std::vector<Graphic*> scratch_;
};

}  // namespace engine
