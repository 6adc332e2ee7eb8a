#include "game/encyclopedia/Tab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "game/animation/SpriteSorter.h"

namespace game {

void Tab::Awake() {
  // The sorter sorts once with its defaults when added; the card's values decide.
  auto& sorter = GetGameObject().AddComponent<SpriteSorter>();
  sorter.layerIndexStart = kLayerIndexStart;
  sorter.layerName = kLayerName;
  sorter.Sort();
  AddFrame();
}

void Tab::AddFrame() {
  auto* resources = GetWorld().GetSystem<engine::Resources>();
  std::string error;
  if (!resources || !resources->TryLoad(kFramePath, typeid(engine::Template), error)) {
    // A card without its frame still reads; the missing file is the author's to fix.
    GetLog().Error(std::string("Cannot load resource ") + kFramePath, this);
    return;
  }
  engine::Transform& card = GetTransform();
  engine::GameObject* frame = resources->Instantiate(kFramePath, card.GetPosition(), engine::Quaternion::Identity());
  if (!frame) return;
  frame->GetTransform().SetParent(&card, true);
  frame->GetTransform().SetLocalScale(engine::Vector3::One());
}

}  // namespace game
