// SceneLoader: strict JSON reading of scenes, templates and data assets.
//   FileContext  — file-local ids and error context
//   Build*       — objects, placement, components, fields
//   Prepare/Check — validation in a scratch world before the real build
//   Encode       — a live hierarchy back to an entry (cloning)
#include "engine/data/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

// Holds the ids of one file while its entries are built. Objects and components share the one
// table, so an object and a component cannot both use id 2. Each template include gets a
// FileContext of its own, so id 1 in a template does not collide with id 1 in the scene that
// includes it. An unknown id throws instead of giving null, which turns a dangling reference into
// a load error.
class SceneLoader::FileContext : public LoadContext {
 public:
  FileContext(TypeRegistry& r, Resources* res, std::string f) : LoadContext(r, res) { file = std::move(f); }
  Object* ResolveRef(long long id) override {
    auto it = ids.find(id);
    if (it == ids.end()) throw LoadError("reference to unknown id " + std::to_string(id));
    return it->second.Get();
  }
  Object* ResolveInstance(std::uint64_t id) override {
    // With a table attached the number is looked up among the targets that Encode collected for a
    // clone; otherwise the base class answers.
    if (!instances) return LoadContext::ResolveInstance(id);
    auto it = instances->find(id);
    if (it == instances->end()) throw LoadError("reference to unknown instance " + std::to_string(id));
    return it->second.Get();
  }
  // An entry without an id is simply not entered, so nothing in the file can refer to it.
  void Register(const Json& entry, Object& o) {
    auto it = entry.find("id");
    if (it == entry.end()) return;
    if (!it->is_number_integer()) throw LoadError("id must be a whole number");
    long long id = it->get<long long>();
    // emplace keeps the first object when the id is already taken and reports false, so the second
    // use of an id is the one that throws.
    if (!ids.emplace(id, Ref<Object>(&o)).second) throw LoadError("duplicate id " + std::to_string(id));
  }
  std::unordered_map<long long, Ref<Object>> ids;
  const InstanceTable* instances = nullptr;  ///< a clone's outside targets; files have none
};

namespace {

// BuildEntry rejects any key that is neither listed here nor a comment, so a new object key has to
// be added here as well as read.
const std::vector<std::string> kObjectKeys = {"id",    "name",       "active",   "layer",   "tag",
                                              "position", "rotation", "scale", "components", "children",
                                              "template"};
// ReadFields skips these keys because BuildComponent handles them itself. EncodeObject consults
// the same list to decide when to write an alias, so reading and writing stay in step.
const std::vector<std::string> kComponentKeys = {"type", "id", "enabled"};

bool IsComment(const std::string& key) { return !key.empty() && key[0] == '_'; }

/// A member of an entry, or null: one look-up where contains() and [] would take two.
const Json* Member(const Json& entry, const char* key) {
  // The result points into the entry and is good only while the document is neither changed nor
  // destroyed. find gives end() for a value that is not an object, so such an entry yields null.
  auto it = entry.find(key);
  return it == entry.end() ? nullptr : &*it;
}

bool Contains(const std::vector<std::string>& v, const std::string& k) {
  for (auto& s : v)
    if (s == k) return true;
  return false;
}

/// Deeper than any content needs; the recursive steps after parsing (copying a
/// document, writing one) stay far from the end of the stack.
constexpr int kMaxJsonDepth = 256;
/// Objects inside objects, children and template includes together.
constexpr int kMaxObjectDepth = 64;

/// Builds a document as the default parser does, remembering the last key read and
/// the nesting depth, so that an error names the field and too deep a file is refused.
class ContentSax : public nlohmann::json_sax<Json> {
 public:
  // The false tells the inner parser not to throw; syntax errors arrive through parse_error and
  // are kept for ParseFile to report.
  explicit ContentSax(Json& root) : dom_(root, false) {}
  bool null() override { return dom_.null(); }
  bool boolean(bool v) override { return dom_.boolean(v); }
  bool number_integer(number_integer_t v) override { return dom_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return dom_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override { return dom_.number_float(v, s); }
  bool string(string_t& v) override { return dom_.string(v); }
  bool binary(binary_t& v) override { return dom_.binary(v); }
  // Enter runs first, so a container beyond the limit is never added to the document. Returning
  // false stops the parse.
  bool start_object(std::size_t n) override { return Enter() && dom_.start_object(n); }
  bool key(string_t& k) override {
    lastKey = k;
    return dom_.key(k);
  }
  bool end_object() override {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t n) override { return Enter() && dom_.start_array(n); }
  bool end_array() override {
    --depth_;
    return dom_.end_array();
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    offset = position;
    problem = e.what();
    return false;
  }

  std::string problem;      ///< empty while the document is fine
  std::size_t offset = 0;   ///< bytes read when the problem was met
  std::string lastKey;

 private:
  // The 256th open container is accepted and the 257th refused. Only problem is set here, not
  // offset, so ParseFile reports this error with the last key but without a line.
  bool Enter() {
    if (++depth_ <= kMaxJsonDepth) return true;
    problem = "values nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  int depth_ = 0;
};

/// Counts a level of nesting for as long as it lives.
class DepthGuard {
 public:
  // The destructor also runs when a build step throws, so a failed load does not leave the
  // loader's depth raised for the next one.
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

/// Holds a template on the chain of templates being included for as long as it lives.
class ChainGuard {
 public:
  // With C, A and B on the chain, including A again reports "A -> B -> A": the text starts at the
  // earlier use, not at the outermost template. The throw comes before push_back, and a
  // constructor that throws runs no destructor, so the chain stays balanced.
  ChainGuard(std::vector<std::string>& chain, const std::string& path) : chain_(chain) {
    if (auto it = std::find(chain.begin(), chain.end(), path); it != chain.end()) {
      std::string shown;
      for (; it != chain.end(); ++it) shown += *it + " -> ";
      throw LoadError("templates include each other: " + shown + path);
    }
    chain_.push_back(path);
  }
  ~ChainGuard() { chain_.pop_back(); }
  ChainGuard(const ChainGuard&) = delete;
  ChainGuard& operator=(const ChainGuard&) = delete;

 private:
  std::vector<std::string>& chain_;
};

/// Runs a build step; a JSON access error (a value of a kind nobody checked) is a LoadError.
template <class F>
decltype(auto) Strict(F&& step) {
  // The result is passed on with its exact type, so a step returning GameObject& hands back the
  // reference and not a copy.
  try {
    return step();
  } catch (const Json::exception& e) {
    throw LoadError(std::string("unexpected value: ") + e.what());
  }
}

// For file a.json, object 3 and field scale this gives "a.json: object 3, field scale: message";
// with objectId -1 the object part is left out. It relies on the context still standing where the
// error arose, which is why the build methods restore objectId and clear field on success and not
// while an error unwinds.
std::string Describe(const LoadContext& ctx, const std::string& message) {
  std::string out = ctx.file;
  if (ctx.objectId >= 0) out += ": object " + std::to_string(ctx.objectId);
  if (!ctx.field.empty()) out += (ctx.objectId >= 0 ? ", field " : ": field ") + ctx.field;
  return out + ": " + message;
}

}  // namespace

SceneLoader::SceneLoader(TypeRegistry& registry, Resources& resources, std::string scenesFolder)
    : registry_(registry), resources_(resources), scenesFolder_(std::move(scenesFolder)) {}

Json SceneLoader::ParseFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw LoadError(file + ": cannot open the file");
  // Read in one piece: a scene of tens of thousands of objects is several megabytes.
  in.seekg(0, std::ios::end);
  // tellg gives -1 on failure; the clamp to 0 keeps that from becoming a huge unsigned size.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0, std::ios::beg);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A short read leaves fewer bytes than were asked for; cutting to gcount keeps the zero filling
  // out of the parser.
  text.resize(static_cast<std::size_t>(in.gcount()));
  Json doc;
  ContentSax sax(doc);
  if (Json::sax_parse(text, &sax) && sax.problem.empty()) return doc;
  // The parser can count the end of the input as one more character read, so the offset is clamped
  // to keep the iterator below within the text.
  const std::size_t at = std::min(sax.offset, text.size());
  const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
  std::string where = sax.offset ? " (line " + std::to_string(line) : std::string();
  if (!sax.lastKey.empty()) where += (where.empty() ? " (" : ", ") + std::string("after field ") + sax.lastKey;
  if (!where.empty()) where += ")";
  throw LoadError(file + ": malformed JSON" + where + ": " + (sax.problem.empty() ? "cannot parse" : sax.problem));
}

// Works for components and assets alike, with instance pointing at an object of the given type.
// The key is put into ctx.field before it is checked or read, so an error from the look-up or the
// field's reader names it.
void SceneLoader::ReadFields(void* instance, const TypeInfo& type, const Json& entry, FileContext& ctx,
                             const std::vector<std::string>& reserved) {
  for (auto& [key, value] : entry.items()) {
    if (Contains(reserved, key) || IsComment(key)) continue;
    const FieldInfo* f = type.FindField(key);
    ctx.field = key;
    if (!f) throw LoadError("unknown field " + key + " of " + type.name);
    f->read(instance, value, ctx);
  }
  ctx.field.clear();
}

// Touches only what the entry mentions. On an object made from a template, a missing key therefore
// keeps the template's value instead of resetting it to a default.
void SceneLoader::ApplyPlacement(GameObject& go, const Json& entry, FileContext& ctx) {
  Transform& t = go.GetTransform();
  if (const Json* nameValue = Member(entry, "name")) {
    ctx.field = "name";
    std::string name;
    FieldCodec<std::string>::Read(*nameValue, name, ctx);
    go.SetName(name);
  }
  if (const Json* positionValue = Member(entry, "position")) {
    ctx.field = "position";
    Vector3 p;
    FieldCodec<Vector3>::Read(*positionValue, p, ctx);
    t.SetLocalPosition(p);
  }
  if (const Json* rotationValue = Member(entry, "rotation")) {
    ctx.field = "rotation";
    const Json& r = *rotationValue;
    // A bare number is a turn about z in degrees: 90 becomes Euler(0, 0, 90).
    if (r.is_number()) {
      t.SetLocalRotation(Quaternion::Euler(0, 0, codec::Number(r)));
    } else if (r.is_object() && r.contains("quaternion")) {
      Quaternion q;
      FieldCodec<Quaternion>::Read(r["quaternion"], q, ctx);
      t.SetLocalRotation(q);
    } else {
      Vector3 e;
      FieldCodec<Vector3>::Read(r, e, ctx);
      t.SetLocalRotation(Quaternion::Euler(e));
    }
  }
  if (const Json* scaleValue = Member(entry, "scale")) {
    ctx.field = "scale";
    const Json& s = *scaleValue;
    // A bare number scales all axes alike: 2 becomes (2, 2, 2).
    if (s.is_number()) {
      float k = codec::Number(s);
      t.SetLocalScale({k, k, k});
    } else {
      Vector3 v{1, 1, 1};
      // Two numbers scale x and y and leave z at 1, so [2, 3] becomes (2, 3, 1).
      if (s.is_array() && s.size() == 2) {
        Vector2 v2;
        FieldCodec<Vector2>::Read(s, v2, ctx);
        v = {v2.x, v2.y, 1};
      } else {
        FieldCodec<Vector3>::Read(s, v, ctx);
      }
      t.SetLocalScale(v);
    }
  }
  if (const Json* layerValue = Member(entry, "layer")) {
    ctx.field = "layer";
    int layer = codec::Integer(*layerValue);
    if (layer < 0 || layer > 31) throw LoadError("layer must be 0..31");
    go.layer = layer;
  }
  if (const Json* tagValue = Member(entry, "tag")) {
    ctx.field = "tag";
    FieldCodec<std::string>::Read(*tagValue, go.tag, ctx);
  }
  if (const Json* activeValue = Member(entry, "active")) {
    ctx.field = "active";
    bool active = true;
    FieldCodec<bool>::Read(*activeValue, active, ctx);
    go.SetActive(active);
  }
  ctx.field.clear();
}

// Finds the registered type, then either edits a component the object already had or creates a new
// one, and finally reads the entry's id, fields and enabled flag into it. Both routes share the
// reading part, so an override and a new component follow the same rules.
void SceneLoader::BuildComponent(GameObject& go, const Json& entry, FileContext& ctx,
                                 std::vector<Component*>& inherited) {
  const Json* typeValue = entry.is_object() ? Member(entry, "type") : nullptr;
  if (!typeValue || !typeValue->is_string()) throw LoadError("a component entry needs a \"type\"");
  const std::string& typeName = typeValue->get_ref<const std::string&>();
  const TypeInfo* type = registry_.Find(typeName);
  if (!type || type->kind != TypeKind::Component || !type->create)
    throw LoadError("unknown component type " + typeName);
  const long long outerId = ctx.objectId;
  const Json* idValue = Member(entry, "id");
  // From here errors name the component's id rather than the object's. An id that is not a whole
  // number leaves the outer id in place and is refused by Register.
  if (idValue && idValue->is_number_integer()) ctx.objectId = idValue->get<long long>();

  Component* target = nullptr;
  // A template override edits the component of that type the object already had before its
  // list was read, each at most once: a second entry of a type (two audio sources) adds one.
  for (auto c = inherited.begin(); c != inherited.end(); ++c)
    if (registry_.TypeOf(**c) == type) {
      target = *c;
      // erase invalidates the iterator, so the loop has to end right after it.
      inherited.erase(c);
      break;
    }
  if (!target) {
    auto made = type->create();
    auto* comp = dynamic_cast<Component*>(made.get());
    if (!comp) throw LoadError(typeName + " is not a component");
    // Ownership moves from made to the unique_ptr built around comp below. Releasing only after
    // the cast has succeeded means that a failed cast still frees the object.
    made.release();
    // An object has a single Transform, so a component of that kind takes the place of the current
    // one instead of being added. The old pointer leaves inherited first, as later entries still
    // search that list.
    if (auto* t = dynamic_cast<Transform*>(comp)) {
      std::erase(inherited, static_cast<Component*>(&go.GetTransform()));  // about to be replaced
      go.ReplaceTransform(std::unique_ptr<Transform>(t));
      target = t;
    } else {
      target = &go.AddComponent(std::unique_ptr<Component>(comp));
    }
  }
  // Registered before the fields are read, so the id is already known to be a whole number when a
  // field named "id" takes it below.
  ctx.Register(entry, *target);
  ReadFields(target, *type, entry, ctx, kComponentKeys);
  // A component with a field of its own named "id" (an editor's identifier) takes the entry's id.
  if (const FieldInfo* idField = type->FindField("id"); idField && idValue) {
    ctx.field = "id";
    idField->read(target, *idValue, ctx);
    ctx.field.clear();
  }
  if (const Json* enabledValue = Member(entry, "enabled")) {
    ctx.field = "enabled";
    bool on = true;
    FieldCodec<bool>::Read(*enabledValue, on, ctx);
    target->SetEnabled(on);
    ctx.field.clear();
  }
  // Later errors in the same object are reported under the object's id again.
  ctx.objectId = outerId;
}

// Creates one object and, by recursion, everything below it. The object comes from a template or
// is made new; then its id, placement, components and children are applied in that order, so the
// entry's own keys land on top of what the template built. References are left to the caller's
// RunDeferred, once the ids of the whole file are registered.
GameObject& SceneLoader::BuildEntry(World& world, const Json& entry, FileContext& ctx, Transform* parent) {
  if (!entry.is_object()) throw LoadError("an object entry must be a JSON object");
  const DepthGuard level(depth_);
  // The guard has already counted this entry, so 64 levels pass and the 65th throws. The count is
  // a member of the loader and so carries on through template includes.
  if (depth_ > kMaxObjectDepth)
    throw LoadError("objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels (children and templates)");
  const long long outerId = ctx.objectId;
  const Json* idValue = Member(entry, "id");
  // -1 stands for an entry without a usable id; Describe then leaves the object out of the
  // message.
  ctx.objectId = idValue && idValue->is_number_integer() ? idValue->get<long long>() : -1;
  // Unknown keys are refused before anything is created for this entry.
  for (auto& [key, value] : entry.items())
    if (!Contains(kObjectKeys, key) && !IsComment(key)) {
      ctx.field = key;
      throw LoadError("unknown object key " + key);
    }

  GameObject* go = nullptr;
  if (const Json* templateValue = Member(entry, "template")) {
    ctx.field = "template";
    if (!templateValue->is_string()) codec::Fail("a template path", *templateValue);
    std::string path = templateValue->get<std::string>();
    // Lives to the end of this block, covering both the load and the build of the template. The
    // entry's own children are built after it is gone, so they may use the same template again
    // without counting as a cycle.
    const ChainGuard including(templateChain_, path);
    std::string error;
    auto* t = dynamic_cast<Template*>(resources_.TryLoad(path, typeid(Template), error));
    if (!t) throw LoadError("cannot load template " + path + (error.empty() ? "" : ": " + error));
    // A fresh context keeps the template's ids private: the including file cannot refer to them,
    // nor the template to ids of the including file.
    FileContext inner(registry_, &resources_, t->GetPath());
    go = &BuildEntry(world, t->root, inner, parent);
    // Has to run here, because the template's ids vanish with inner at the end of the block.
    inner.RunDeferred();
    ctx.field.clear();
  } else {
    const Json* nameValue = Member(entry, "name");
    // The object needs a name at creation, so a missing or non-text one starts as "GameObject";
    // ApplyPlacement reads the key again through the codec.
    std::string name = nameValue && nameValue->is_string() ? nameValue->get<std::string>() : "GameObject";
    go = &world.CreateGameObject(name, parent ? &parent->GetGameObject() : nullptr);
  }
  // An object from a template was registered under its own id in inner; here it also gets the
  // including entry's id in the outer file.
  ctx.Register(entry, *go);
  ApplyPlacement(*go, entry, ctx);
  if (const Json* componentsValue = Member(entry, "components")) {
    if (!componentsValue->is_array()) { ctx.field = "components"; codec::Fail("a list", *componentsValue); }
    // A separate list of pointers is taken because the object's own component list can grow while
    // the entries are read.
    std::vector<Component*> inherited;
    for (auto& c : go->Components()) inherited.push_back(c.get());
    for (auto& c : *componentsValue) BuildComponent(*go, c, ctx, inherited);
  }
  if (const Json* childrenValue = Member(entry, "children")) {
    if (!childrenValue->is_array()) { ctx.field = "children"; codec::Fail("a list", *childrenValue); }
    for (auto& ch : *childrenValue) BuildEntry(world, ch, ctx, &go->GetTransform());
  }
  ctx.objectId = outerId;
  return *go;
}

GameObject& SceneLoader::BuildObject(World& world, const Json& entry, const std::string& file, Transform* parent,
                                     const InstanceTable* instances) {
  FileContext ctx(registry_, &resources_, file);
  ctx.instances = instances;
  std::vector<Ref<GameObject>> made;
  try {
    GameObject& go = Strict([&]() -> GameObject& { return BuildEntry(world, entry, ctx, parent); });
    // From here the root is held directly, so a failure in RunDeferred destroys it even when it
    // has no id or sits under a parent.
    made.push_back(Ref<GameObject>(go));
    Strict([&] { ctx.RunDeferred(); });
    return go;
  } catch (const LoadError& e) {
    // Roll back: whatever was created for this entry goes, before any creation step.
    for (auto& [id, ref] : ctx.ids)
      if (auto* g = dynamic_cast<GameObject*>(ref.Get()); g && !g->GetParent()) world.DestroyImmediate(*g);
    // The root may already be gone through its id in the loop above, hence the test before each
    // use.
    for (auto& r : made)
      if (r) world.DestroyImmediate(*r);
    std::string msg = e.what();
    // A message that already begins with the file name is passed on unchanged, so the name is not
    // prefixed twice.
    if (msg.rfind(file, 0) == 0) throw;
    throw LoadError(Describe(ctx, msg));
  }
}

// Builds all entries under one context, so ids must be unique across the scene. Prepare runs the
// same steps on a scratch world first, so content errors come up before the real world is touched.
void SceneLoader::BuildScene(World& world, const Json& doc, const std::string& file) {
  FileContext ctx(registry_, &resources_, file);
  try {
    // The order matters: [] on a const document with a missing key is undefined, so contains has
    // to come first.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      throw LoadError("a scene file needs an \"objects\" list");
    for (auto& [key, value] : doc.items())
      if (key != "objects" && !IsComment(key)) throw LoadError("unknown scene key " + key);
    Strict([&] {
      // Most objects of a scene carry an id; sizing the table once spares its rehashes.
      ctx.ids.reserve(doc["objects"].size());
      for (auto& entry : doc["objects"]) BuildEntry(world, entry, ctx, nullptr);
      // Waits for the last entry, so the first object of a scene can refer to the last.
      ctx.RunDeferred();
    });
  } catch (const LoadError& e) {
    std::string msg = e.what();
    if (msg.rfind(file, 0) == 0) throw;
    throw LoadError(Describe(ctx, msg));
  }
}

// Creates the asset named by "type" and reads the remaining keys as its fields. No ids are
// registered here, so a reference by file id inside an asset is an error.
std::unique_ptr<Asset> SceneLoader::BuildAsset(const Json& doc, const std::string& file) {
  FileContext ctx(registry_, &resources_, file);
  try {
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
      throw LoadError("a data asset needs a \"type\"");
    const std::string typeName = doc["type"].get<std::string>();
    const TypeInfo* type = registry_.Find(typeName);
    if (!type || type->kind != TypeKind::Asset || !type->create) throw LoadError("unknown asset type " + typeName);
    auto made = type->create();
    auto* asset = dynamic_cast<Asset*>(made.get());
    if (!asset) throw LoadError(typeName + " is not an asset");
    Strict([&] {
      // "type" was used above to choose the type, so it is kept from being taken for a field.
      ReadFields(asset, *type, doc, ctx, {"type"});
      ctx.RunDeferred();
    });
    // made keeps ownership until the fields and the deferred work have succeeded, so an exception
    // frees the half-read asset.
    made.release();
    return std::unique_ptr<Asset>(asset);
  } catch (const LoadError& e) {
    std::string msg = e.what();
    if (msg.rfind(file, 0) == 0) throw;
    throw LoadError(Describe(ctx, msg));
  }
}

namespace {
// Carries a checked document from Prepare to the moment the scene is built, so the file is not
// read a second time. It keeps a reference to the loader, which must outlive it. A LoadError
// becomes a false result with its text in error; other exceptions pass through.
class PreparedJsonScene : public PreparedScene {
 public:
  PreparedJsonScene(SceneLoader& l, Json d, std::string f) : loader(l), doc(std::move(d)), file(std::move(f)) {}
  bool Build(World& world, Scene&, std::string& error) override {
    try {
      loader.BuildScene(world, doc, file);
      return true;
    } catch (const LoadError& e) {
      error = e.what();
      return false;
    }
  }
  SceneLoader& loader;
  Json doc;
  std::string file;
};
}  // namespace

void SceneLoader::Check(const Json& doc, const std::string& file) {
  World scratch({.logToStderr = false});
  // The Build methods require a world under construction.
  scratch.BeginConstruction();
  // The key tells the two kinds apart: a template has "object", a scene has "objects". A document
  // with neither goes to BuildScene, which reports the missing list.
  if (doc.is_object() && doc.contains("object")) BuildObject(scratch, doc["object"], file, nullptr);
  else BuildScene(scratch, doc, file);
  // The scratch world is dropped without creation steps: nothing of it ever runs.
}

// Name "Intro" leads to Intro.json in the scenes folder. The file is parsed and built once for
// checking, and the document then moves into the result. On a LoadError the result is null and
// error holds the text; on success error is left as it was.
std::unique_ptr<PreparedScene> SceneLoader::Prepare(const std::string& name, std::string& error) {
  const std::string file = scenesFolder_ + "/" + name + ".json";
  try {
    Json doc = ParseFile(file);
    Check(doc, file);
    return std::make_unique<PreparedJsonScene>(*this, std::move(doc), file);
  } catch (const LoadError& e) {
    error = e.what();
    return nullptr;
  }
}

}  // namespace engine

namespace engine {

namespace {
class EncodeContext : public SaveContext {
 public:
  using SaveContext::SaveContext;
  explicit EncodeContext(TypeRegistry& registry, InstanceTable& out) : SaveContext(registry), outside(out) {}
  // Writes one of three forms: null for no target, {"ref": 4} for a target inside the copy and
  // {"live": id} for one outside. The choice rests on ids, which must be complete before the first
  // field is written.
  Json EncodeRef(const Object* target) override {
    if (!target) return nullptr;
    auto it = ids.find(target);
    if (it != ids.end()) return Json{{"ref", it->second}};
    // Outside the copy: by instance id through the side table, never by address.
    outside[target->GetInstanceID()] = Ref<Object>(const_cast<Object*>(target));
    return Json{{"live", target->GetInstanceID()}};
  }
  std::unordered_map<const Object*, long long> ids;
  InstanceTable& outside;
};

// Serves to size the id table. An object with two components and a child with one gives 3 + 2 = 5.
std::size_t CountObjects(const GameObject& go) {
  std::size_t n = 1 + go.Components().size();
  for (auto& ch : go.Children()) n += CountObjects(*ch);
  return n;
}

// Numbers an object, then its components, then its children: a root with two components takes 1 to
// 3 and its first child 4. This is a separate pass before encoding, because a field may point to
// an object that is written later and would otherwise look like an outside target.
void AssignIds(const GameObject& go, EncodeContext& ctx, long long& next) {
  ctx.ids[&go] = next++;
  for (auto& c : go.Components()) ctx.ids[c.get()] = next++;
  for (auto& ch : go.Children()) AssignIds(*ch, ctx, next);
}

Json EncodeObject(const GameObject& go, EncodeContext& ctx, TypeRegistry& registry) {
  // Only what differs from a new object is written: the copy is built on new objects, and
  // every key left out is a few allocations fewer to make, read and free again.
  const Transform& t = go.GetTransform();
  Json e(Json::value_t::object);
  // The look-up relies on AssignIds having visited this object; [] on an unknown pointer would
  // quietly insert id 0.
  e.emplace("id", ctx.ids[&go]);
  e.emplace("name", go.GetName());
  if (!go.IsActiveSelf()) e["active"] = false;
  if (go.layer != 0) e["layer"] = go.layer;
  if (!go.tag.empty()) e["tag"] = go.tag;
  Vector3 p = t.GetLocalPosition(), s = t.GetLocalScale();
  Quaternion q = t.GetLocalRotation();
  if (p.x != 0 || p.y != 0 || p.z != 0) e["position"] = Json::array({p.x, p.y, p.z});
  // (0, 0, 0, 1) is the identity rotation that a new object starts with.
  if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1)
    e["rotation"] = Json{{"quaternion", Json::array({q.x, q.y, q.z, q.w})}};
  if (s.x != 1 || s.y != 1 || s.z != 1) e["scale"] = Json::array({s.x, s.y, s.z});
  Json comps = Json::array();
  for (auto& c : go.Components()) {
    const TypeInfo* type = registry.TypeOf(*c);
    if (!type) continue;  // unregistered (the plain Transform): nothing to copy
    Json ce(Json::value_t::object);
    ce.emplace("type", type->name);
    ce.emplace("id", ctx.ids[c.get()]);
    if (!c->IsEnabled()) ce["enabled"] = false;
    // Walks from the actual type up to its bases. Together with the contains check below, a field
    // of a derived type wins over a base field with the same key.
    for (const TypeInfo* cur = type; cur; cur = cur->base)
      for (auto& f : cur->fields) {
        // A field named like an entry key is written under its alias, the key the loader reads.
        const std::string& key = Contains(kComponentKeys, f.name) && !f.alias.empty() ? f.alias : f.name;
        if (!ce.contains(key)) ce[key] = f.write(c.get(), ctx);
      }
    comps.push_back(std::move(ce));
  }
  if (!comps.empty()) e["components"] = std::move(comps);
  if (go.Children().empty()) return e;
  Json children = Json::array();
  // Json offers no reserve of its own, so the array underneath is sized directly.
  children.get_ref<Json::array_t&>().reserve(go.Children().size());
  for (auto& ch : go.Children()) children.push_back(EncodeObject(*ch, ctx, registry));
  e["children"] = std::move(children);
  return e;
}
}  // namespace

// Ids start at 1 for each copy and mean something only within the returned entry. Numbering must
// finish before encoding starts. outside is added to and not cleared; BuildObject needs the same
// table as its instances to resolve the "live" references.
Json SceneLoader::Encode(const GameObject& root, InstanceTable& outside) {
  EncodeContext ctx(registry_, outside);
  long long next = 1;
  ctx.ids.reserve(CountObjects(root));
  AssignIds(root, ctx, next);
  return EncodeObject(root, ctx, registry_);
}

}  // namespace engine
