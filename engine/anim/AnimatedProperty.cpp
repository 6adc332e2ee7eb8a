/*
 * Turns the property names used by clips into AnimatedProperty values and reads the current number
 * behind such a value. Names are matched exactly against two constant tables, scalar names first
 * and then vector names, and a vector name expands into its three components. Placement is read
 * from the transform's local values, the active flag from the object itself and colour through
 * SpriteAccess. No state is kept between calls.
 */
#include "engine/anim/AnimatedProperty.h"

#include <array>
#include <utility>

#include "engine/anim/SpriteAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

bool IsDiscrete(AnimatedProperty p) { return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite; }

namespace {

using P = AnimatedProperty;

// Several spellings may share a property: "rotation" and "angle" both mean the Z angle. Keep the
// size equal to the row count, since a spare row would hold an empty name and match an empty
// property as PositionX.
constexpr std::array<std::pair<std::string_view, P>, 27> kScalarNames{{
    {"localPosition.x", P::PositionX}, {"localPosition.y", P::PositionY}, {"localPosition.z", P::PositionZ},
    {"position.x", P::PositionX},      {"position.y", P::PositionY},      {"position.z", P::PositionZ},
    {"localEulerAngles.x", P::RotationX}, {"localEulerAngles.y", P::RotationY}, {"localEulerAngles.z", P::RotationZ},
    {"rotation.x", P::RotationX},      {"rotation.y", P::RotationY},      {"rotation.z", P::RotationZ},
    {"localScale.x", P::ScaleX},       {"localScale.y", P::ScaleY},       {"localScale.z", P::ScaleZ},
    {"scale.x", P::ScaleX},            {"scale.y", P::ScaleY},            {"scale.z", P::ScaleZ},
    {"active", P::Active},             {"isActive", P::Active},
    {"color.r", P::ColorR},            {"color.g", P::ColorG},            {"color.b", P::ColorB},
    {"color.a", P::ColorA},            {"alpha", P::ColorA},
    {"rotation", P::RotationZ},        {"angle", P::RotationZ},
}};

// Each entry names only the X component; the other two follow from the enum order.
constexpr std::array<std::pair<std::string_view, P>, 6> kVectorNames{{
    {"localPosition", P::PositionX}, {"position", P::PositionX},
    {"localEulerAngles", P::RotationX}, {"eulerAngles", P::RotationX},
    {"localScale", P::ScaleX}, {"scale", P::ScaleX},
}};

}  // namespace

std::vector<AnimatedProperty> ParseAnimatedProperty(std::string_view name) {
  for (auto& [n, p] : kScalarNames)
    if (n == name) return {p};
  for (auto& [n, p] : kVectorNames)
    if (n == name) {
      int first = static_cast<int>(p);
      // Relies on X, Y and Z being consecutive in the enum: "scale" starts at ScaleX and yields
      // ScaleX, ScaleY, ScaleZ.
      return {p, static_cast<P>(first + 1), static_cast<P>(first + 2)};
    }
  return {};
}

float ReadAnimatedProperty(const GameObject& target, AnimatedProperty p) {
  const Transform& t = target.GetTransform();
  switch (p) {
    case P::PositionX: return t.GetLocalPosition().x;
    case P::PositionY: return t.GetLocalPosition().y;
    case P::PositionZ: return t.GetLocalPosition().z;
    case P::RotationX: return t.GetLocalEulerAngles().x;
    case P::RotationY: return t.GetLocalEulerAngles().y;
    case P::RotationZ: return t.GetLocalEulerAngles().z;
    case P::ScaleX: return t.GetLocalScale().x;
    case P::ScaleY: return t.GetLocalScale().y;
    case P::ScaleZ: return t.GetLocalScale().z;
    case P::Active: return target.IsActiveSelf() ? 1.0f : 0.0f;
    case P::ColorR: return SpriteAccess::ReadColor(target).r;
    case P::ColorG: return SpriteAccess::ReadColor(target).g;
    case P::ColorB: return SpriteAccess::ReadColor(target).b;
    case P::ColorA: return SpriteAccess::ReadColor(target).a;
    // A sprite has no numeric value, so zero is only a placeholder.
    case P::Sprite: return 0.0f;
  }
  return 0.0f;
}

}  // namespace engine
