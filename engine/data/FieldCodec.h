/*
 * Picks a reader and writer for a field at compile time from its C++ type, and lets containers
 * recurse into the codec of their elements. Plain values and assets are read at once. Scene
 * references and event listeners are only checked for shape at first, then queued with
 * LoadContext::Defer and completed by RunDeferred once all objects exist. Those queued steps keep
 * the address of the field, so a field must stay where it is in memory between Read and
 * RunDeferred. Enums and registered structs are passed on to the codec helpers with their
 * type_index.
 */
#pragma once
// FieldCodec<T>: reads a field of type T from JSON (throwing LoadError on a
// wrong value) and writes it back. Specialised for the value types of the
// engine; registered structs and enums go through the TypeRegistry.
//
// JSON forms: bool, numbers, strings; Vector2 [x, y]; Vector3 [x, y] or
// [x, y, z]; Quaternion [x, y, z, w] or {"euler": [x, y, z]}; Color
// [r, g, b] / [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa"; Rect
// [x, y, width, height]; enums by name or number; lists as arrays; object
// references {"ref": id} or null; assets {"asset": "path"} or "path";
// events [{"target": id, "method": "Name", "arg": value}].
#include <array>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/data/LoadContext.h"
#include "engine/data/Value.h"

namespace engine {

// Left without a body, so a field type that matches no specialisation below stops the build
// instead of failing at load time.
template <class T, class Enable = void>
struct FieldCodec;

/// True for types with a codec of their own below (kept out of the struct codec).
template <class T> struct HasOwnCodec : std::false_type {};
// Lists, arrays, maps, Ref and Event must be named here because their codecs are partial
// specialisations: the struct codec would match them as well, and the compiler could not choose
// between the two. A new codec for a class template needs an entry here too.
template <class T> struct HasOwnCodec<std::vector<T>> : std::true_type {};
template <class T, std::size_t N> struct HasOwnCodec<std::array<T, N>> : std::true_type {};
template <class T> struct HasOwnCodec<std::map<std::string, T>> : std::true_type {};
template <class T> struct HasOwnCodec<Ref<T>> : std::true_type {};
template <class... A> struct HasOwnCodec<Event<A...>> : std::true_type {};
template <> struct HasOwnCodec<std::string> : std::true_type {};
template <> struct HasOwnCodec<Value> : std::true_type {};
template <> struct HasOwnCodec<Vector2> : std::true_type {};
template <> struct HasOwnCodec<Vector3> : std::true_type {};
template <> struct HasOwnCodec<Quaternion> : std::true_type {};
template <> struct HasOwnCodec<Color> : std::true_type {};
template <> struct HasOwnCodec<Rect> : std::true_type {};

namespace codec {
// Must not return: callers go on to use the value without another check.
[[noreturn]] void Fail(const std::string& what, const Json& got);
float Number(const Json& j);
/// A whole number in min..max (a float with no fraction counts); anything else fails.
long long WholeNumber(const Json& j, long long min, long long max);
int Integer(const Json& j);
Value ReadValue(const Json& j, LoadContext& ctx);
Json WriteValue(const Value& v, SaveContext& ctx);
/// Enum: by name or number, checked against the registered names.
int ReadEnum(const Json& j, std::type_index type, LoadContext& ctx);
Json WriteEnum(int v, std::type_index type);
/// Registered struct: each key must be a field of the type.
void ReadStruct(const Json& j, void* instance, std::type_index type, LoadContext& ctx);
Json WriteStruct(const void* instance, std::type_index type, SaveContext& ctx);
/// Object reference: resolved after the whole file exists.
Object* ResolveObject(const Json& j, LoadContext& ctx);
/// Binds a persistent event listener: finds the target's component with the method.
bool BindPersistent(Object* target, const std::string& method, LoadContext& ctx,
                    std::function<void(Ref<Object>, std::string, std::function<void(const Value&)>)> add);
}  // namespace codec

template <>
struct FieldCodec<bool> {
  static void Read(const Json& j, bool& v, LoadContext&) {
    if (!j.is_boolean()) codec::Fail("a boolean", j);
    v = j.get<bool>();
  }
  static Json Write(bool v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const Json& j, T& v, LoadContext&) {
    constexpr auto kMax = std::numeric_limits<T>::max();
    // Upper limit that fits the long long taken by WholeNumber. For an 8-bit unsigned field it is
    // 255, so 300 fails before the cast could cut it to 44. For an unsigned 64-bit field the
    // type's own maximum does not fit, and the limit is 9223372036854775807.
    constexpr long long kTop = static_cast<unsigned long long>(kMax) > static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                                   ? std::numeric_limits<long long>::max()
                                   : static_cast<long long>(kMax);
    v = static_cast<T>(codec::WholeNumber(j, static_cast<long long>(std::numeric_limits<T>::min()), kTop));
  }
  static Json Write(T v, SaveContext&) { return v; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static void Read(const Json& j, T& v, LoadContext&) { v = static_cast<T>(codec::Number(j)); }
  static Json Write(T v, SaveContext&) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& j, std::string& v, LoadContext&) {
    if (!j.is_string()) codec::Fail("a string", j);
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v, SaveContext&) { return v; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(const Json& j, E& v, LoadContext& ctx) { v = static_cast<E>(codec::ReadEnum(j, typeid(E), ctx)); }
  static Json Write(E v, SaveContext&) { return codec::WriteEnum(static_cast<int>(v), typeid(E)); }
};

template <> struct FieldCodec<Vector2> {
  static void Read(const Json& j, Vector2& v, LoadContext& ctx);
  static Json Write(Vector2 v, SaveContext&) { return Json::array({v.x, v.y}); }
};
template <> struct FieldCodec<Vector3> {
  static void Read(const Json& j, Vector3& v, LoadContext& ctx);
  static Json Write(Vector3 v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }
};
template <> struct FieldCodec<Quaternion> {
  static void Read(const Json& j, Quaternion& v, LoadContext& ctx);
  static Json Write(Quaternion v, SaveContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
};
template <> struct FieldCodec<Color> {
  static void Read(const Json& j, Color& v, LoadContext& ctx);
  static Json Write(Color v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};
template <> struct FieldCodec<Rect> {
  static void Read(const Json& j, Rect& v, LoadContext& ctx);
  static Json Write(Rect v, SaveContext&) { return Json::array({v.x, v.y, v.width, v.height}); }
};
template <> struct FieldCodec<Value> {
  static void Read(const Json& j, Value& v, LoadContext& ctx) { v = codec::ReadValue(j, ctx); }
  static Json Write(const Value& v, SaveContext& ctx) { return codec::WriteValue(v, ctx); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& j, std::vector<T>& v, LoadContext& ctx) {
    // Null counts as an empty list here; the map and fixed-size codecs refuse it.
    if (j.is_null()) { v.clear(); return; }
    if (!j.is_array()) codec::Fail("a list", j);
    v.clear();
    // Sized once, before the elements are read: a Ref or Event element queues its own address for
    // later, and growing the vector during the loop could move it.
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
  }
  static Json Write(const std::vector<T>& v, SaveContext& ctx) {
    Json out = Json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
    return out;
  }
};

template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Read(const Json& j, std::array<T, N>& v, LoadContext& ctx) {
    // The count must match exactly: with N = 3, lists of 2 and of 4 both fail.
    if (!j.is_array() || j.size() != N) codec::Fail("a list of " + std::to_string(N), j);
    for (std::size_t i = 0; i < N; ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
  }
  static Json Write(const std::array<T, N>& v, SaveContext& ctx) {
    Json out = Json::array();
    for (auto& e : v) out.push_back(FieldCodec<T>::Write(e, ctx));
    return out;
  }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
  static void Read(const Json& j, std::map<std::string, T>& v, LoadContext& ctx) {
    if (!j.is_object()) codec::Fail("an object", j);
    v.clear();
    // v[k] creates the entry and Read fills it in place. Map entries do not move when others are
    // added, so an address queued by a Ref inside one stays valid.
    for (auto& [k, e] : j.items()) FieldCodec<T>::Read(e, v[k], ctx);
  }
  static Json Write(const std::map<std::string, T>& v, SaveContext& ctx) {
    Json out = Json::object();
    for (auto& [k, e] : v) out[k] = FieldCodec<T>::Write(e, ctx);
    return out;
  }
};

/// References: assets by path (loaded through Resources, shared for the run),
/// scene objects and components by file-local id (resolved once all exist).
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& j, Ref<T>& v, LoadContext& ctx) {
    // Cleared first, so a null or a reference that resolves to nothing leaves the field empty
    // instead of holding its earlier value.
    v = nullptr;
    if (j.is_null()) return;
    if constexpr (std::is_base_of_v<Asset, T>) {
      std::string path;
      if (j.is_string()) path = j.get<std::string>();
      else if (j.is_object() && j.contains("asset") && j["asset"].is_string()) path = j["asset"].get<std::string>();
      else if (j.is_object() && j.contains("template") && j["template"].is_string()) path = j["template"].get<std::string>();
      else codec::Fail("an asset path", j);
      v = Ref<T>(dynamic_cast<T*>(ctx.LoadAsset(path, typeid(T))));
      if (!v) throw LoadError("asset " + path + " is not of the field's type");
    } else {
      if (!j.is_object() || (!j.contains("ref") && !j.contains("live"))) codec::Fail("a reference {\"ref\": id}", j);
      // Everything the fix-up needs is captured now: the field's address, its own copy of the
      // JSON, the field name and the object id. By the time it runs, ctx may describe another
      // field, so the last two are put back first and a LoadError names the right place.
      Ref<T>* slot = &v;
      Json copy = j;
      std::string field = ctx.field;
      long long objectId = ctx.objectId;
      ctx.Defer([slot, copy, &ctx, field, objectId] {
        ctx.field = field;
        ctx.objectId = objectId;
        Object* o = codec::ResolveObject(copy, ctx);
        if (!o) return;  // {"ref": null}, or a clone's outside target that is gone
        T* t = Cast(o);
        // An object that exists but offers no T is an error, unlike a null one, which leaves the
        // field empty.
        if (!t) throw LoadError("reference " + copy.dump() + " is not of the field's type");
        *slot = Ref<T>(t);
      });
    }
  }
  static Json Write(const Ref<T>& v, SaveContext& ctx) {
    if (!v) return nullptr;
    if constexpr (std::is_base_of_v<Asset, T>) {
      return Json{{"asset", static_cast<const Asset*>(v.Get())->GetPath()}};
    } else {
      return ctx.EncodeRef(v.Get());
    }
  }
  // Lets an id name either a GameObject or one of its components. A direct cast is tried first.
  // Otherwise a component type is looked up on the named GameObject, or on the owner of the named
  // component, and a GameObject reference given a component's id takes the object that holds it.
  // Returns null when none of these fit.
  static T* Cast(Object* o) {
    if (!o) return nullptr;
    if (auto* t = dynamic_cast<T*>(o)) return t;
    if constexpr (std::is_base_of_v<Component, T>) {
      if (auto* go = dynamic_cast<GameObject*>(o)) return go->GetComponent<T>();
      if (auto* c = dynamic_cast<Component*>(o)) return c->GetGameObject().GetComponent<T>();
    } else if constexpr (std::is_same_v<T, GameObject>) {
      if (auto* c = dynamic_cast<Component*>(o)) return &c->GetGameObject();
    }
    return nullptr;
  }
};

/// Configurable events: persistent listeners bound to registered methods.
template <class... Args>
struct FieldCodec<Event<Args...>> {
  static void Read(const Json& j, Event<Args...>& ev, LoadContext& ctx) {
    if (j.is_null()) return;
    if (!j.is_array()) codec::Fail("a list of {\"target\", \"method\"}", j);
    for (auto& entry : j) {
      if (!entry.is_object() || !entry.contains("target") || !entry.contains("method") || !entry["method"].is_string())
        codec::Fail("{\"target\": id, \"method\": name}", entry);
      // A plain id is wrapped into the form ResolveObject reads, so 7 becomes {"ref": 7}; an
      // object such as {"live": 12} is passed on as it is.
      Json target = entry["target"].is_object() ? entry["target"] : Json{{"ref", entry["target"]}};
      std::string method = entry["method"].get<std::string>();
      bool hasArg = entry.contains("arg");
      // The argument is kept twice: as JSON text that Write can put back, and as a Value that is
      // converted once here and reused on every call.
      std::string argText = hasArg ? entry["arg"].dump() : std::string();
      Value constant = hasArg ? codec::ReadValue(entry["arg"], ctx) : Value();
      Event<Args...>* slot = &ev;
      std::string field = ctx.field;
      long long objectId = ctx.objectId;
      // Binding waits because the target may come later in the file. slot is the event's address,
      // so the event must not move before this runs.
      ctx.Defer([=, &ctx] {
        ctx.field = field;
        ctx.objectId = objectId;
        Object* o = codec::ResolveObject(target, ctx);
        codec::BindPersistent(o, method, ctx,
                              [slot, hasArg, constant, argText](Ref<Object> t, std::string m,
                                                                std::function<void(const Value&)> call) {
                                slot->AddPersistent(
                                    t, std::move(m),
                                    [call, hasArg, constant](Args... a) {
                                      // A constant from the file replaces what the event passes:
                                      // with "arg": 5, firing with 0.7 calls the method with 5;
                                      // without it the method gets 0.7. Only the first event
                                      // argument is forwarded.
                                      if (hasArg) call(constant);
                                      else call(FirstValue(a...));
                                    },
                                    argText);
                              });
      });
    }
  }
  static Json Write(const Event<Args...>& ev, SaveContext& ctx) {
    Json out = Json::array();
    for (std::size_t i = 0; i < ev.GetPersistentEventCount(); ++i) {
      Object* target = ev.GetPersistentTarget(i);
      if (!target) continue;
      Json e = {{"target", ctx.EncodeRef(target)}, {"method", ev.GetPersistentMethodName(i)}};
      // Empty text means no argument was given. An explicit null is stored as the text null, so it
      // is still written back.
      if (!ev.GetPersistentArgument(i).empty()) e["arg"] = Json::parse(ev.GetPersistentArgument(i));
      out.push_back(std::move(e));
    }
    return out;
  }
  // Events without arguments pass an empty Value; for others the overload below takes the first
  // argument and ignores the rest.
  static Value FirstValue() { return {}; }
  template <class A, class... Rest>
  static Value FirstValue(const A& a, const Rest&...) { return ToValue(a); }
};

/// Any other class: a struct registered in the TypeRegistry.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_class_v<T> && !std::is_base_of_v<Object, T> && !HasOwnCodec<T>::value>> {
  // Types derived from Object are excluded from this codec, so a field reaches them through Ref
  // and not by value.
  static void Read(const Json& j, T& v, LoadContext& ctx) { codec::ReadStruct(j, &v, typeid(T), ctx); }
  static Json Write(const T& v, SaveContext& ctx) { return codec::WriteStruct(&v, typeid(T), ctx); }
};

}  // namespace engine
