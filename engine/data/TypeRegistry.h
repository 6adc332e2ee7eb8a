#pragma once
// TypeRegistry: the reflection table of every type that data files name —
// components, data assets, plain structs and enums — with their fields (read
// from and written to JSON by FieldCodec) and their methods callable by name
// (configurable events, animation events, Invoke).
//
//   registry.Component<Waypoint>("Waypoint")
//       .Field("cameraOffset", &Waypoint::cameraOffset)
//       .Field("targetWaypoints", &Waypoint::targetWaypoints)
//       .Method("ConnectTargets", &Waypoint::ConnectTargets);
//   registry.Component<Image>("Image").Field("type", &Image::type).Alias("imageType");
//   registry.Enum<MovementType>("MovementType", {{"Waypoints", 0}, {"Swimming", 1}});
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Value.h"

namespace engine {

class Object;
class Component;

struct FieldInfo {
  std::string name;
  std::function<void(void* instance, const Json& value, LoadContext& ctx)> read;
  std::function<Json(const void* instance, SaveContext& ctx)> write;
  /// A second key for the field in data files; needed when the name is one of an entry's
  /// own keys ("type", "enabled"), which data files could otherwise never set.
  std::string alias{};
};

struct MethodInfo {
  std::string name;
  /// Calls the method; `arg` is ignored by methods without a parameter.
  std::function<void(Object& instance, const Value& arg)> call;
  bool takesArgument = false;
};

enum class TypeKind { Component, Asset, Struct };

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  TypeKind kind = TypeKind::Struct;
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Object>()> create;  ///< components and assets
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  /// Searches this type, then its bases.
  [[nodiscard]] const FieldInfo* FindField(std::string_view n) const;
  [[nodiscard]] const MethodInfo* FindMethod(std::string_view n) const;
  [[nodiscard]] bool IsA(const TypeInfo& other) const;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
};

template <class T>
class TypeBuilder;

class TypeRegistry : public WorldSystem {
 public:
  template <class T>
  TypeBuilder<T> Component(std::string name) { return TypeBuilder<T>(*this, Add<T>(std::move(name), TypeKind::Component, true)); }
  template <class T>
  TypeBuilder<T> Asset(std::string name) { return TypeBuilder<T>(*this, Add<T>(std::move(name), TypeKind::Asset, true)); }
  template <class T>
  TypeBuilder<T> Struct(std::string name) { return TypeBuilder<T>(*this, Add<T>(std::move(name), TypeKind::Struct, false)); }
  template <class E>
  void Enum(std::string name, std::vector<std::pair<std::string, int>> values) {
    enums_[typeid(E)] = EnumInfo{std::move(name), std::move(values)};
  }

  [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
  [[nodiscard]] const TypeInfo* Find(std::type_index type) const;
  /// The registered type of a live object (its most derived registered class).
  [[nodiscard]] const TypeInfo* TypeOf(const Object& o) const;
  [[nodiscard]] const EnumInfo* FindEnum(std::type_index type) const;

  /// Calls a registered method by name on an object; false when it has none.
  bool CallMethod(Object& target, std::string_view method, const Value& arg = {}) const;

  [[nodiscard]] const std::vector<std::unique_ptr<TypeInfo>>& Types() const { return types_; }

 private:
  template <class T>
  TypeInfo& Add(std::string name, TypeKind kind, bool creatable);
  TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, TypeInfo*> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, EnumInfo> enums_;
};

}  // namespace engine

#include "engine/data/FieldCodec.h"

namespace engine {

template <class T>
TypeInfo& TypeRegistry::Add(std::string name, TypeKind kind, bool creatable) {
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = typeid(T);
  info->kind = kind;
  if constexpr (std::is_default_constructible_v<T> && std::is_base_of_v<Object, T>) {
    if (creatable) info->create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
  }
  return Insert(std::move(info));
}

template <class T>
class TypeBuilder {
 public:
  TypeBuilder(TypeRegistry& r, TypeInfo& info) : registry_(r), info_(info) {}

  /// Inherits the fields and methods of a registered base class.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base = registry_.Find(typeid(B));
    return *this;
  }

  template <class M>
  TypeBuilder& Field(std::string name, M T::*member) {
    info_.fields.push_back(FieldInfo{
        std::move(name),
        [member](void* inst, const Json& j, LoadContext& ctx) {
          FieldCodec<M>::Read(j, static_cast<T*>(inst)->*member, ctx);
        },
        [member](const void* inst, SaveContext& ctx) {
          return FieldCodec<M>::Write(static_cast<const T*>(inst)->*member, ctx);
        }});
    return *this;
  }

  /// Gives the field registered last a second key in data files (see FieldInfo::alias).
  TypeBuilder& Alias(std::string alias) {
    if (!info_.fields.empty()) info_.fields.back().alias = std::move(alias);
    return *this;
  }

  TypeBuilder& Method(std::string name, void (T::*fn)()) {
    info_.methods.push_back({std::move(name), [fn](Object& o, const Value&) { (dynamic_cast<T&>(o).*fn)(); }, false});
    return *this;
  }
  template <class A>
  TypeBuilder& Method(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back({std::move(name),
                             [fn](Object& o, const Value& v) { (dynamic_cast<T&>(o).*fn)(ValueAs<Arg>(v)); }, true});
    return *this;
  }

 private:
  TypeRegistry& registry_;
  TypeInfo& info_;
};

}  // namespace engine
