#pragma once
// Sprite: a rectangle of a texture with a pivot and a scale. Loaded from
// "<path>.png" by Resources (one shared sprite per path); an optional sidecar
// "<path>.png.json" sets {"pivot": [x, y], "pixelsPerUnit": n, "rect": [x, y, w, h]}.
// A half-size copy "<path>@half.png" reads the full picture's sidecar and scales its
// rectangle and pixels per unit, so the sprite keeps its size in the world.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

class Resources;
class Component;
template <class T>
class SoftAssetRef;

class Sprite : public Asset {
 public:
  std::shared_ptr<const Texture> texture;
  Rect rect;                 ///< pixels of the texture, origin top left
  Vector2 pivot{0.5f, 0.5f}; ///< 0..1 of the rect, origin bottom left (0.5, 0.5 = centre)
  float pixelsPerUnit = 100; ///< texture pixels per world unit
  float textureScale = 1;    ///< texture pixels per authored pixel (0.5 for a half-size picture)

  /// A sprite over a whole texture (or `rect` of it when its width is > 0).
  [[nodiscard]] static std::unique_ptr<Sprite> Create(std::shared_ptr<const Texture> texture, Rect rect = {},
                                                      Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
  /// Size in world units.
  [[nodiscard]] Vector2 WorldSize() const;
  /// Local-space rectangle of the quad (origin at the pivot), world units.
  [[nodiscard]] Rect LocalRect() const;

  /// Stands in for a picture that cannot be loaded: a soft grey rounded shape of the sprite's
  /// intended size and pivot, read from the sidecar of `path` when there is one (else one world
  /// unit square). Without a device the shape has the size but no texture (nothing is drawn).
  [[nodiscard]] static std::unique_ptr<Sprite> Placeholder(RenderDevice* device, const Resources* resources,
                                                           const std::string& path);

  /// For a component whose sprite reference did not load (at its creation): logs the problem
  /// and points the reference at a placeholder kept in `holder`. Does nothing otherwise.
  static void StandInFor(Component& owner, SoftAssetRef<Sprite>& ref, std::unique_ptr<Sprite>& holder);

  /// An unused sprite lets its texture's pixels go unless another sprite of it is used.
  void OnSceneChanged(bool used, std::uint64_t change) override;
  /// Registers the ".png" loader for Sprite with Resources, drawing through `device`.
  static void RegisterLoader(Resources& resources, RenderDevice& device);
};

}  // namespace engine
