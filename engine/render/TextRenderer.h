#pragma once
// TextRenderer: text drawn in the scene, in world units, at its object's
// placement. The font is a font resource name of the font table. A
// LocalizedText on the same object writes its translation into it.
#include <string>

#include "engine/core/Math.h"
#include "engine/loc/ITextTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextRenderer : public Renderer, public ITextTarget {
 public:
  std::string text;                           ///< UTF-8; '\n' breaks lines
  std::string font = "Default";               ///< font resource name (content/fonts.json)
  float fontSize = 0.5f;                      ///< em size in world units
  Color color;                                ///< tint with alpha
  TextAnchor alignment = TextAnchor::MiddleCenter;  ///< block placement around the position, and line alignment
  float wrapWidth = 0;                        ///< world units; 0 = no wrapping

  /// World box of the laid-out text (needs a RenderSystem; else a zero box at the position).
  [[nodiscard]] Bounds GetBounds() const override;
  /// Size of the laid-out text in local units (before the object's scale).
  [[nodiscard]] Vector2 GetPreferredSize() const;
  void Draw(RenderContext& ctx) override;
  void SetLocalizedText(const std::string& value) override { text = value; }

 private:
  [[nodiscard]] Rect LocalRect(Vector2 size) const;
};

}  // namespace engine
