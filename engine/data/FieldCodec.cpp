#include "engine/data/FieldCodec.h"

#include <cstdio>

#include "engine/data/TypeRegistry.h"

namespace engine::codec {

void Fail(const std::string& what, const Json& got) {
  std::string shown = got.dump();
  if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
  throw LoadError("expected " + what + ", got " + shown);
}

float Number(const Json& j) {
  if (!j.is_number()) Fail("a number", j);
  return j.get<float>();
}

int Integer(const Json& j) {
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (d == static_cast<double>(static_cast<long long>(d))) return static_cast<int>(d);
  }
  Fail("a whole number", j);
}

Value ReadValue(const Json& j, LoadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number_float()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  (void)ctx;
  Fail("a constant (bool, number or string)", j);
}

Json WriteValue(const Value& v, SaveContext& ctx) {
  return std::visit(
      [&](auto&& x) -> Json {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, Ref<Object>>) return ctx.EncodeRef(x.Get());
        else return x;
      },
      v);
}

int ReadEnum(const Json& j, std::type_index type, LoadContext& ctx) {
  const EnumInfo* e = ctx.Registry().FindEnum(type);
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (!e) return v;
    for (auto& [name, value] : e->values)
      if (value == v) return v;
    throw LoadError("value " + std::to_string(v) + " is not one of " + e->name);
  }
  if (j.is_string() && e) {
    for (auto& [name, value] : e->values)
      if (name == j.get<std::string>()) return value;
    throw LoadError("\"" + j.get<std::string>() + "\" is not one of " + e->name);
  }
  Fail(e ? "a name of " + e->name : std::string("a number"), j);
}

Json WriteEnum(int v, std::type_index) { return v; }

void ReadStruct(const Json& j, void* instance, std::type_index type, LoadContext& ctx) {
  const TypeInfo* t = ctx.Registry().Find(type);
  if (!t) throw LoadError(std::string("type ") + type.name() + " is not registered");
  if (!j.is_object()) Fail("an object of " + t->name, j);
  const std::string outer = ctx.field;
  for (auto& [key, value] : j.items()) {
    const FieldInfo* f = t->FindField(key);
    if (!f) throw LoadError("unknown field " + key + " of " + t->name);
    ctx.field = outer + "." + key;
    f->read(instance, value, ctx);
  }
  ctx.field = outer;
}

Json WriteStruct(const void* instance, std::type_index type, SaveContext& ctx) {
  const TypeInfo* t = ctx.Registry().Find(type);
  if (!t) return nullptr;
  Json out = Json::object();
  for (const TypeInfo* cur = t; cur; cur = cur->base)
    for (auto& f : cur->fields)
      if (!out.contains(f.name)) out[f.name] = f.write(instance, ctx);
  return out;
}

Object* ResolveObject(const Json& j, LoadContext& ctx) {
  if (j.contains("live")) {
    auto raw = static_cast<std::uintptr_t>(j["live"].get<unsigned long long>());
    return ctx.ResolveLive(reinterpret_cast<Object*>(raw));
  }
  const Json& id = j["ref"];
  if (id.is_null()) return nullptr;
  if (!id.is_number_integer()) Fail("an object id", id);
  return ctx.ResolveRef(id.get<long long>());
}

bool BindPersistent(Object* target, const std::string& method, LoadContext& ctx,
                    std::function<void(Ref<Object>, std::string, std::function<void(const Value&)>)> add) {
  if (!target) throw LoadError("event target is missing");
  auto& reg = ctx.Registry();
  auto findOn = [&](Object& o) -> const MethodInfo* {
    const TypeInfo* t = reg.TypeOf(o);
    return t ? t->FindMethod(method) : nullptr;
  };
  Object* receiver = nullptr;
  const MethodInfo* m = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    for (auto& c : go->Components())
      if ((m = findOn(*c))) { receiver = c.get(); break; }
  } else if ((m = findOn(*target))) {
    receiver = target;
  }
  if (!m) throw LoadError("no method " + method + " on the event target " + target->GetName());
  auto call = m->call;
  Ref<Object> ref(receiver);
  add(ref, method, [call, ref](const Value& v) {
    if (Object* o = ref.Get()) call(*o, v);
  });
  return true;
}

}  // namespace engine::codec
