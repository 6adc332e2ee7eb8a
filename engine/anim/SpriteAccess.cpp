#include "engine/anim/SpriteAccess.h"

#include "engine/core/GameObject.h"

// The renderer lands in engine/render; until it builds, colour and sprite keys have no target.
#if __has_include("engine/render/SpriteRenderer.h")
#include "engine/render/SpriteRenderer.h"
#define NIBBLET_ANIM_HAS_SPRITES 1
#endif

namespace engine {

#ifdef NIBBLET_ANIM_HAS_SPRITES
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
#else
Color SpriteAccess::ReadColor(const GameObject&) { return Color::White(); }
bool SpriteAccess::WriteColor(GameObject&, Color) { return false; }
bool SpriteAccess::WriteSprite(GameObject&, Sprite*) { return false; }
#endif

}  // namespace engine
