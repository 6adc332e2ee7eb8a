/*
 * Finds the target's SpriteRenderer on each call and reads or writes one field of it. Nothing is
 * cached, so a renderer added or removed between calls is noticed, and writers report a missing
 * one through their result.
 */
#include "engine/anim/SpriteAccess.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

Color SpriteAccess::ReadColor(const GameObject& target) {
  auto* r = target.GetComponent<SpriteRenderer>();
  return r ? r->color : Color::White();
}

bool SpriteAccess::WriteColor(GameObject& target, Color color) {
  auto* r = target.GetComponent<SpriteRenderer>();
  if (r) r->color = color;
  return r != nullptr;
}

bool SpriteAccess::WriteSprite(GameObject& target, Sprite* sprite) {
  auto* r = target.GetComponent<SpriteRenderer>();
  if (r) r->sprite = Ref<Sprite>(sprite);
  return r != nullptr;
}

}  // namespace engine
