/*
 * Looks up type descriptions by name or C++ type and calls methods by name. One list owns the
 * descriptions, and both indexes point into it. A call finds the target's runtime type first, then
 * searches for the method from that type up through its bases.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  // The nearest type wins, so a field in a derived type hides one of the same name in a base.
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n || (!f.alias.empty() && f.alias == n)) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& m : t->methods)
      if (m.name == n) return &m;
  return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
  TypeInfo& ref = *info;
  byName_[ref.name] = &ref;
  byType_[ref.type] = &ref;
  // The list may reallocate, but the descriptions stay where they are on the heap, so the pointers
  // in both indexes remain valid.
  types_.push_back(std::move(info));
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Object& o) const { return Find(typeid(o)); }

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

bool TypeRegistry::CallMethod(Object& target, std::string_view method, const Value& arg) const {
  auto tryOne = [&](Object& o) {
    const TypeInfo* t = TypeOf(o);
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) return false;
    m->call(o, arg);
    return true;
  };
  // A game object hands the call to its components in order, and the first live one that has the
  // method takes it.
  if (auto* go = dynamic_cast<GameObject*>(&target)) {
    for (std::size_t i = 0; i < go->Components().size(); ++i) {
      engine::Component* c = go->Components()[i].get();
      if (!c->IsDead() && tryOne(*c)) return true;
    }
    return false;
  }
  return tryOne(target);
}

}  // namespace engine
