/*
 * Converts JSON into engine values and back, throwing LoadError when the input has the wrong shape
 * or range. Scalars go through Number and WholeNumber, which check the range before narrowing, and
 * the codecs for vectors, rotations, colours and rectangles build on Number. Structs and enums are
 * looked up by type in the registry that the context carries, and each struct field is read or
 * written by its own registered function. Object references are resolved through the load context,
 * and event bindings find their method by name in the same registry.
 */
#include "engine/data/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/data/TypeRegistry.h"

namespace engine::codec {

// Always throws; callers such as WholeNumber rely on that and have no return after it. Text over
// 60 characters is cut to 57 plus three dots, so the message stays short even for a large value.
void Fail(const std::string& what, const Json& got) {
  std::string shown = got.dump();
  if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
  throw LoadError("expected " + what + ", got " + shown);
}

float Number(const Json& j) {
  if (!j.is_number()) Fail("a number", j);
  const double d = j.get<double>();
  // Checked as a double, before the narrowing: 1e39 is a fine double but lies beyond float.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail("a number in the range of float", j);
  return static_cast<float>(d);
}

// Accepts any JSON number whose value is whole and in range, so 3.0 passes as 3 while 3.5 fails.
long long WholeNumber(const Json& j, long long min, long long max) {
  // Unsigned comes first because the library's is_number_integer is true for unsigned values too.
  // Comparing with the long long maximum before the cast keeps a huge value from turning negative.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max()) && static_cast<long long>(v) >= min &&
        static_cast<long long>(v) <= max)
      return static_cast<long long>(v);
  } else if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v >= min && v <= max) return v;
  } else if (j.is_number_float()) {
    // Compared as doubles first: converting a double outside the target's range is undefined.
    const double d = j.get<double>();
    // The extra 9.2e18 bounds are needed because the long long maximum rounds up to 2^63 as a
    // double, a value the cast couldn't hold.
    if (d >= static_cast<double>(min) && d <= static_cast<double>(max) && d == std::trunc(d) &&
        d < 9.2e18 && d > -9.2e18)
      return static_cast<long long>(d);
  }
  Fail("a whole number in " + std::to_string(min) + ".." + std::to_string(max), j);
}

int Integer(const Json& j) {
  return static_cast<int>(WholeNumber(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Null gives an empty Value. An integer outside the range of int is an error; it doesn't fall back
// to float.
Value ReadValue(const Json& j, LoadContext& ctx) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  if (j.is_number_integer()) return Integer(j);
  if (j.is_number_float()) return Number(j);
  if (j.is_string()) return j.get<std::string>();
  (void)ctx;
  Fail("a constant (bool, number or string)", j);
}

Json WriteValue(const Value& v, SaveContext& ctx) {
  return std::visit(
      [&](auto&& x) -> Json {
        using T = std::decay_t<decltype(x)>;
        // An empty value becomes null, matching what ReadValue accepts for it, and a reference is
        // encoded by the save context. The other alternatives convert to JSON directly.
        if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
        else if constexpr (std::is_same_v<T, Ref<Object>>) return ctx.EncodeRef(x.Get());
        else return x;
      },
      v);
}

// For a registered enum, a number must be one of its listed values and a name must match exactly.
// Without registration any int passes, but a name can't be resolved and fails.
int ReadEnum(const Json& j, std::type_index type, LoadContext& ctx) {
  const EnumInfo* e = ctx.Registry().FindEnum(type);
  if (j.is_number_integer()) {
    int v = Integer(j);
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

// Only keys present in the JSON are read, so other fields keep the values the instance already
// has. An unknown key is an error.
void ReadStruct(const Json& j, void* instance, std::type_index type, LoadContext& ctx) {
  const TypeInfo* t = ctx.Registry().Find(type);
  if (!t) throw LoadError(std::string("type ") + type.name() + " is not registered");
  if (!j.is_object()) Fail("an object of " + t->name, j);
  const std::string outer = ctx.field;
  for (auto& [key, value] : j.items()) {
    const FieldInfo* f = t->FindField(key);
    if (!f) throw LoadError("unknown field " + key + " of " + t->name);
    // Extends the path from the saved outer one, so nested structs build "a.b.c". If a read
    // throws, the path still names the field that failed.
    ctx.field = outer + "." + key;
    f->read(instance, value, ctx);
  }
  ctx.field = outer;
}

Json WriteStruct(const void* instance, std::type_index type, SaveContext& ctx) {
  const TypeInfo* t = ctx.Registry().Find(type);
  if (!t) return nullptr;
  Json out = Json::object();
  // Walks from the type itself up to its bases. The first field written under a name wins, so a
  // derived field hides a base field of the same name.
  for (const TypeInfo* cur = t; cur; cur = cur->base)
    for (auto& f : cur->fields)
      if (!out.contains(f.name)) out[f.name] = f.write(instance, ctx);
  return out;
}

// Two forms are understood: "live" holds an instance id and "ref" an object id, where a null "ref"
// means no object. When both are present, "live" wins.
Object* ResolveObject(const Json& j, LoadContext& ctx) {
  if (j.contains("live")) {
    if (!j["live"].is_number_unsigned()) Fail("an instance id", j["live"]);
    return ctx.ResolveInstance(j["live"].get<std::uint64_t>());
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
  // For a GameObject the receiver is the first component, in list order, whose type has the
  // method; the object's own type isn't searched.
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    for (auto& c : go->Components())
      if ((m = findOn(*c))) { receiver = c.get(); break; }
  } else if ((m = findOn(*target))) {
    receiver = target;
  }
  if (!m) throw LoadError("no method " + method + " on the event target " + target->GetName());
  auto call = m->call;
  Ref<Object> ref(receiver);
  // Captures a Ref and a copy of the callable, so an event fired after the receiver is gone does
  // nothing.
  add(ref, method, [call, ref](const Value& v) {
    if (Object* o = ref.Get()) call(*o, v);
  });
  return true;
}

}  // namespace engine::codec

namespace engine {

namespace {
std::vector<float> Numbers(const Json& j, std::size_t min, std::size_t max, const char* what) {
  if (!j.is_array() || j.size() < min || j.size() > max) codec::Fail(what, j);
  std::vector<float> out;
  for (auto& e : j) out.push_back(codec::Number(e));
  return out;
}

// Reads two hex digits as a share of 255: "80" is 8 * 16 + 0 = 128, about 0.502. The caller must
// ensure that at + 1 lies inside the string.
float HexByte(const std::string& s, std::size_t at) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int hi = digit(s[at]), lo = digit(s[at + 1]);
  if (hi < 0 || lo < 0) throw LoadError("bad colour \"" + s + "\"");
  return static_cast<float>(hi * 16 + lo) / 255.0f;
}
}  // namespace

void FieldCodec<Vector2>::Read(const Json& j, Vector2& v, LoadContext&) {
  auto n = Numbers(j, 2, 2, "[x, y]");
  v = {n[0], n[1]};
}

void FieldCodec<Vector3>::Read(const Json& j, Vector3& v, LoadContext&) {
  auto n = Numbers(j, 2, 3, "[x, y] or [x, y, z]");
  // With only two numbers, z becomes 0 and the previous z isn't kept.
  v = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}

// Takes Euler angles in degrees, a single number as degrees around z, or four raw components. The
// last are normalized, so hand-written values needn't have unit length.
void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, LoadContext&) {
  if (j.is_object() && j.contains("euler")) {
    auto n = Numbers(j["euler"], 3, 3, "[x, y, z] degrees");
    v = Quaternion::Euler(n[0], n[1], n[2]);
    return;
  }
  if (j.is_number()) {
    v = Quaternion::Euler(0, 0, codec::Number(j));
    return;
  }
  auto n = Numbers(j, 4, 4, "[x, y, z, w] or {\"euler\": [x, y, z]}");
  v = Quaternion{n[0], n[1], n[2], n[3]}.Normalized();
}

void FieldCodec<Color>::Read(const Json& j, Color& v, LoadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // The length decides the form: 7 characters are '#' and three colour bytes, 9 add an alpha
    // byte. It also keeps the HexByte positions inside the string. Without alpha the colour is
    // opaque.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') codec::Fail("\"#rrggbb\" or \"#rrggbbaa\"", j);
    v = {HexByte(s, 1), HexByte(s, 3), HexByte(s, 5), s.size() == 9 ? HexByte(s, 7) : 1.0f};
    return;
  }
  auto n = Numbers(j, 3, 4, "[r, g, b] or [r, g, b, a]");
  v = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

void FieldCodec<Rect>::Read(const Json& j, Rect& v, LoadContext&) {
  auto n = Numbers(j, 4, 4, "[x, y, width, height]");
  v = {n[0], n[1], n[2], n[3]};
}

}  // namespace engine
