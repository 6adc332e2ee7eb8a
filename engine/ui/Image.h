#pragma once
// Image: a sprite (or a plain colour when it has none) drawn over the
// element's rectangle. Simple stretches the sprite (or fits it, keeping its
// aspect); Sliced keeps the corners of the sprite at their size and
// stretches the edges and the centre (borders in sprite pixels). A sprite
// whose picture cannot be loaded is logged and drawn as a grey placeholder.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/SoftAssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1 };

  SoftAssetRef<Sprite> sprite;
  Type type = Type::Simple;
  /// Simple: fit the sprite inside the rectangle keeping its width / height ratio.
  bool preserveAspect = false;
  /// Sliced: the sprite's unstretched borders, sprite pixels.
  SpriteBorder border;
  /// Sliced: false leaves the centre empty (a frame).
  bool fillCenter = true;

  void Draw(UiPainter& painter) override;
  void Awake() override;

  /// The screen rectangle a simple image covers (after preserveAspect), pixels.
  [[nodiscard]] Rect DrawnRect() const;

 private:
  void DrawSliced(UiPainter& painter, const Rect& screen, Color color);
  [[nodiscard]] Rect SpriteUv() const;
  std::unique_ptr<Sprite> placeholder_;  ///< stands in for a sprite that did not load
};

}  // namespace engine
