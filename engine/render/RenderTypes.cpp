/*
 * Ties the names used in data to member pointers and enum values. Renderer is entered before
 * SpriteRenderer and TextRenderer, which name it as their base and so need not list its sorting
 * fields again. A name passed here is part of the data format, so renaming one breaks files that
 * use it.
 */
#include "engine/render/RenderTypes.h"

#include "engine/data/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  // Names are paired with plain integers, so these must be kept in step with the enumerators by
  // hand.
  registry.Enum<CameraClearFlags>("CameraClearFlags", {{"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2}});
  // Numbered row by row, three to a row: MiddleRight is row 1, column 2, hence 1 * 3 + 2 = 5.
  registry.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
                                           {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                           {"LowerLeft", 6}, {"LowerCenter", 7}, {"LowerRight", 8}});
  registry.Asset<Sprite>("Sprite").Field("rect", &Sprite::rect).Field("pivot", &Sprite::pivot)
      .Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
  registry.Asset<Font>("Font");
  registry.Component<Camera>("Camera")
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("aspect", &Camera::aspect)
      .Field("rect", &Camera::rect)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("orthographic", &Camera::orthographic)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane);
  // Renderer is abstract, with Draw and GetBounds pure; its entry serves the types derived from
  // it.
  registry.Component<Renderer>("Renderer")
      .Field("sortingLayerName", &Renderer::sortingLayerName)
      .Field("sortingOrder", &Renderer::sortingOrder);
  registry.Component<SpriteRenderer>("SpriteRenderer")
      .Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
  registry.Component<TextRenderer>("TextRenderer")
      .Base<Renderer>()
      .Field("text", &TextRenderer::text)
      .Field("font", &TextRenderer::font)
      .Field("fontSize", &TextRenderer::fontSize)
      .Field("color", &TextRenderer::color)
      .Field("alignment", &TextRenderer::alignment)
      .Field("wrapWidth", &TextRenderer::wrapWidth);
}

}  // namespace engine
