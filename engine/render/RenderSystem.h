#pragma once
// RenderSystem: draws the world. Before rendering it calls the before-render
// listeners (IBeforeRenderListener) in hierarchy order, collects the renderers
// of the loaded scenes in hierarchy order, culls them per camera and sends
// became-visible / became-invisible notifications; it then draws every
// camera by depth (clear, sorted renderers, cameraRendered listeners). Until
// the present, code may draw on top in screen space (UI, fades); OnPresent
// writes requested screenshots and shows the frame. While a camera scrolls, the
// renderers just ahead of its travel are handed to the device to prepare
// (RenderDevice::BeginPrefetch), so new scenery is ready before it shows.
//
// Screen coordinates are output pixels with the origin at the bottom left.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/RenderDevice.h"
#include "engine/core/Time.h"
#include "engine/render/PictureScaleController.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderCulling.h"
#include "engine/render/SpriteBatch.h"
#include "engine/render/TextRenderService.h"

namespace engine {

class Camera;
class Component;
class GameObject;
class Platform;
class Renderer;
class Resources;
class Sprite;
class World;

struct RenderDef {
  std::string fontTable{};///< path of fonts.json; empty: none (MapFont by hand)
  Clock clock{};          ///< times each frame's work for the picture scale; a steady clock when empty
};

struct RenderStats {
  int renderers = 0;    ///< enabled renderers on active objects
  int visible = 0;      ///< seen by at least one camera
  int drawn = 0;        ///< draw calls of renderers, summed over cameras
  int submissions = 0;  ///< device geometry calls
};

class RenderSystem : public WorldSystem {
 public:
  /// `platform` may be null or have no render device: everything but drawing still runs.
  /// Registers the sprite loader when the world has Resources. Non-owning.
  RenderSystem(World& world, Platform* platform, RenderDef def = {});
  ~RenderSystem() override;

  void OnInput(World& world) override;
  void OnBeforeRender(World& world) override;
  void OnRender(World& world) override;
  void OnPresent(World& world) override;
  /// The first frame after a load also prepares what lies around each view (stretched copies on the CPU).
  void OnSceneLoaded(World& world) override;

  /// Registers the ".png" sprite loader (done at construction when Resources exists).
  void RegisterLoaders(Resources& resources);
  [[nodiscard]] TextRenderService& Text() { return *text_; }
  [[nodiscard]] RenderDevice* Device() const { return device_; }

  // --- immediate screen-space drawing (between OnRender and OnPresent) ---
  /// Covers the whole screen with a colour; its alpha blends (fades).
  void DrawFullScreenQuad(Color color);
  void DrawScreenRect(const Rect& rect, Color color);
  /// A sprite stretched over a screen rectangle.
  void DrawScreenSprite(const Sprite& sprite, const Rect& rect, Color color, bool flipX = false, bool flipY = false);
  /// A textured quad: screen corners (bottom left, bottom right, top right, top left) and a uv rect (0..1, origin top left).
  void DrawScreenQuad(TextureId texture, const Vector2 corners[4], const Rect& uv, Color color);
  /// Restricts later drawing to a screen rectangle (intersected with the current one).
  void PushClipRect(const Rect& rect);
  void PopClipRect();

  /// Leaving out what opaque drawing in front hides, where the device does it (on by default;
  /// the picture is the same either way).
  void SetOcclusion(bool enabled) { occlusion_ = enabled; }
  [[nodiscard]] bool Occlusion() const { return occlusion_; }

  /// "Picture: automatic" (true) lets the world's picture scale follow the frame times of a
  /// windowed run (a headless run keeps its picture); sharp keeps it at 1. The world cameras,
  /// those before the first that sees the interface layer, draw at PictureScale() of the
  /// screen's resolution, stretched over it; the interface is always drawn at full size.
  void SetAutomaticPicture(bool automatic) { pictureScale_.SetAutomatic(automatic); }
  [[nodiscard]] bool AutomaticPicture() const { return pictureScale_.Automatic(); }
  [[nodiscard]] float PictureScale() const { return fixedScale_ > 0 ? fixedScale_ : pictureScale_.Scale(); }
  /// Draws the world at this scale whatever the frame times (0: as PictureScale follows them).
  void SetFixedPictureScale(float scale) { fixedScale_ = scale > 0 && scale <= 1 ? scale : 0; }

  /// Fires after each camera has drawn its renderers, with its viewport still clipping.
  Event<Camera&> cameraRendered;

  // --- capture -------------------------------------------------------
  /// Writes the current drawing surface to a PNG now (in headless runs, between frames,
  /// that is the last presented frame). False with `error` when it fails.
  bool SaveScreenshot(const std::string& file, std::string& error);
  /// Writes the frame being built to a PNG just before the next present.
  void RequestScreenshot(const std::string& file);

  // --- inspection ----------------------------------------------------
  /// Every renderer of the last render, seen or not, in draw order (valid until the next frame).
  [[nodiscard]] const std::vector<Renderer*>& DrawOrder() const;
  [[nodiscard]] RenderStats LastStats() const { return stats_; }
  /// Sorts renderers given in hierarchy order into draw order (layer, order, hierarchy).
  static void SortForDrawing(std::vector<Renderer*>& renderers);

 private:
  void Collect(World& world);
  void CollectFrom(GameObject& go);
  void CallBeforeRenderListeners();
  [[nodiscard]] WorldToPixels PixelMapping(const Camera& camera) const;
  void UpdateVisibility();
  /// Tells the visibility listeners of what became seen or unseen (`now`: seen this frame).
  void TellVisibilityChanges(const std::vector<std::uint32_t>& now);
  /// Draw order: sorting layer, then order in the layer; ties keep hierarchy order.
  struct DrawKey {
    int layer = 0;
    int order = 0;
    std::uint32_t index = 0;  ///< hierarchy position
    bool operator<(const DrawKey& o) const;
  };
  static DrawKey KeyOf(const Renderer& r, std::uint32_t index);
  [[nodiscard]] Rect OutputPixelRect(const Camera& camera) const;
  [[nodiscard]] bool FillsOutput(const Camera& camera) const;
  void DrawCamera(Camera& camera);
  /// The part of the world a moving camera is about to show (empty when it stands still).
  [[nodiscard]] Rect ViewAhead(const Camera& camera, const Rect& view);
  /// Hands the device what lies ahead of a moving camera, to prepare without drawing.
  void PrefetchAhead(Camera& camera, RenderContext& ctx, const Rect& view);
  void ApplyClip();
  [[nodiscard]] Rect ToPixels(const Rect& screen) const;

  World& world_;
  RenderDevice* device_;
  SpriteBatch batch_;
  std::unique_ptr<TextRenderService> text_;
  std::vector<Renderer*> renderers_;  ///< enabled renderers on active objects, hierarchy order
  mutable std::vector<Renderer*> order_;  ///< DrawOrder's answer
  std::uint64_t collectedVersion_ = ~std::uint64_t{0};  ///< the world's structure when last walked
  RenderCulling culling_;  ///< boxes of renderers_, same index
  std::vector<std::uint32_t> visible_;    ///< seen by some camera at the last render, ascending
  std::vector<char> wasVisible_;          ///< scratch flags, one per renderer, all 0 between frames
  std::vector<std::uint32_t> seen_;       ///< per-frame scratch: boxes near a view
  std::vector<std::uint32_t> ahead_;      ///< per-camera scratch: boxes near where the view is going
  std::vector<std::uint32_t> drawList_;   ///< visible_ in draw order
  std::vector<std::pair<DrawKey, std::uint32_t>> keyed_;  ///< per-frame scratch for sorting
  std::vector<Camera*> cameras_;
  std::vector<Ref<Component>> listeners_;  ///< before-render listeners found by Collect, hierarchy order
  std::vector<Rect> views_;  ///< per-frame scratch of UpdateVisibility, kept for its capacity
  std::vector<std::pair<Ref<GameObject>, bool>> visibilityChanges_;  ///< same
  std::vector<Rect> clips_;
  std::vector<std::string> pendingShots_;
  RenderStats stats_;
  bool drawing_ = false;
  bool occlusion_ = true;
  bool headless_ = false;
  float fixedScale_ = 0;
  Clock clock_;
  double frameStart_ = -1;  ///< clock at the start of this frame's work; < 0: not timed
  PictureScaleController pictureScale_;
  /// Frames of travel looked ahead for scenery to prepare (half a second at 60 fps).
  static constexpr float kPrefetchFrames = 30;
  std::vector<std::pair<const void*, Rect>> lastViews_;
  bool warmUp_ = false;     ///< a scene was loaded: the next frame warms up
  bool warmingUp_ = false;  ///< this frame does  ///< each camera's view at its last draw (identity keys)
};

}  // namespace engine
