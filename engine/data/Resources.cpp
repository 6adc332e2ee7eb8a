/*
 * Finds assets by path under a list of root folders, builds them with the loader registered for
 * their extension and keeps them cached by file name. A request goes through TryLoad, which lists
 * candidate files and hands them in turn to LoadFile until one yields the wanted type. Loads can
 * nest: a stack of files being loaded records which asset asked for which, and the scene hooks
 * combine those links with a change counter to tell assets whether the new scene uses them.
 * Instantiation ends in Build, whose template is either a loaded one or encoded from a live
 * object.
 */
#include "engine/data/Resources.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Guarded.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/Template.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(World& world, TypeRegistry& registry, std::vector<std::string> roots, std::string scenesFolder)
    : world_(world), loader_(std::make_unique<SceneLoader>(registry, *this, std::move(scenesFolder))), roots_(std::move(roots)) {
  // JSON files are templates ({"object": ...}) or data assets ({"type": ...}).
  RegisterLoader(typeid(void), ".json", [this](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
    try {
      Json doc = SceneLoader::ParseFile(file);
      if (doc.is_object() && doc.contains("object")) {
        // Checked while doc is still whole, because the move below takes the "object" subtree out
        // of it.
        loader_->Check(doc, file);
        auto t = std::make_unique<Template>();
        t->root = std::move(doc["object"]);
        return t;
      }
      return loader_->BuildAsset(doc, file);
    } catch (const LoadError& e) {
      error = e.what();
      return nullptr;
    }
  });
  // The registry is captured by reference, so it must outlive the world's use of this invoker.
  world_.methodInvoker = [&registry](Component& c, const std::string& name) { return registry.CallMethod(c, name); };
}

// Runs the unload hooks if the world did not; they use world_, so the world must still exist here.
// The assets themselves are freed afterwards with cache_.
Resources::~Resources() {
  if (!tornDown_) OnTeardown(world_);
}

void Resources::OnTeardown(World& world) {
  tornDown_ = true;
  // The list is moved out first, so a hook that loads something cannot disturb this loop. Walking
  // backwards unloads an asset before those its loader asked for: if A loads B while being built,
  // the order is B, A, and A goes first.
  auto order = std::move(loadOrder_);
  loadOrder_.clear();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Asset* a = *it;
    Guarded(world.GetLog(), [a] { return "OnUnloaded of " + a->GetPath(); }, [a] { a->OnUnloaded(); });
  }
}

// Registration order is also lookup order within a root. Candidates returns pointers into this
// vector, so nothing may be registered while a load is walking its candidates.
void Resources::RegisterLoader(std::type_index type, std::string extension, Loader loader) {
  loaders_.push_back({type, {std::move(extension), std::move(loader)}});
}

std::vector<std::pair<std::string, const Resources::Loader*>> Resources::Candidates(const std::string& path,
                                                                                  std::type_index type) const {
  std::vector<std::pair<std::string, const Loader*>> out;
  const bool any = type == typeid(Asset) || type == typeid(void);
  for (auto& root : roots_)
    for (auto& [ltype, entry] : loaders_) {
      // The type must match exactly here; loaders registered for void always take part, and what
      // they build is checked later in TryLoad.
      if (!any && ltype != type && ltype != typeid(void)) continue;
      std::error_code ec;
      // The half-size copy comes first; a broken one is passed over for the full picture.
      if (halfSizePictures_ && entry.first == ".png") {
        std::string half = root + "/" + path + kHalfSizeMark + entry.first;
        if (fs::is_regular_file(half, ec)) out.push_back({half, &entry.second});
      }
      std::string file = root + "/" + path + entry.first;
      if (fs::is_regular_file(file, ec)) out.push_back({file, &entry.second});
    }
  return out;
}

// The root outranks the extension: any match in the first root beats a preferred extension in the
// second.
std::string Resources::FindFile(const std::string& path, const std::vector<std::string>& extensions) const {
  for (auto& root : roots_)
    for (auto& ext : extensions) {
      std::string file = root + "/" + path + ext;
      std::error_code ec;
      if (fs::is_regular_file(file, ec)) return file;
    }
  return {};
}

// The cache key is the file, not the path, so a half-size picture and its full copy are separate
// entries. A cache hit ignores the type, which TryLoad checks. A failed load is not cached, so the
// next request runs the loader again.
Asset* Resources::LoadFile(const std::string& path, const std::string& file, std::type_index type, std::string& error) {
  (void)type;
  if (auto it = cache_.find(file); it != cache_.end()) {
    NoteUse(file);
    it->second->OnRequested();
    return it->second.get();
  }
  for (auto& [file2, loader] : Candidates(path, type)) {
    if (file2 != file) continue;
    // Must come before the push: the top of the stack is still the asset that asked for this one,
    // and NoteUse links the two.
    NoteUse(file);
    loading_.push_back(file);
    // Pops on each way out, exceptions included. The entry stays until OnLoaded has run, so assets
    // requested there count as references as well.
    struct Pop {
      std::vector<std::string>& stack;
      ~Pop() { stack.pop_back(); }
    } pop{loading_};
    auto asset = (*loader)(file, error);
    if (!asset) return nullptr;
    asset->SetPath(path);
    // An asset without a name of its own takes the last part of its path: "Settings/forest"
    // becomes "forest".
    if (asset->GetName().empty()) asset->SetName(fs::path(path).filename().string());
    Asset* raw = asset.get();
    cache_[file] = std::move(asset);
    if (tornDown_) return raw;  // loaded by a teardown step: nothing will unload it
    loadOrder_.push_back(raw);
    // Cached first: an asset that loads itself again while it starts gets this instance.
    Guarded(world_.GetLog(), [&path] { return "OnLoaded of " + path; }, [&] { raw->OnLoaded(world_); });
    return raw;
  }
  return nullptr;
}

void Resources::NoteUse(const std::string& file) {
  if (!loading_.empty() && loading_.back() != file) {
    std::vector<std::string>& refers = use_[loading_.back()].refers;
    if (std::find(refers.begin(), refers.end(), file) == refers.end()) refers.push_back(file);
  }
  // Marked directly, not through the asker: the asker already carries the current stamp, so
  // marking it again would return early and miss a newly added reference.
  MarkUsed(file);
}

// Stamps an asset and, through the recorded links, what it refers to. The stamp is set before
// recursing, which ends cycles: with A and B referring to each other, A is stamped, then B, and
// the second visit to A returns.
void Resources::MarkUsed(const std::string& file) {
  Use& use = use_[file];  // elements of an unordered_map stay put as it grows
  if (use.change == change_) return;
  use.change = change_;
  for (const std::string& refers : use.refers) MarkUsed(refers);
}

// Raising the counter makes all earlier stamps stale at once, with no need to clear them.
void Resources::OnSceneUnloaded(World&) { ++change_; }

// Scans the cache because it is keyed by file; an asset the cache does not own gives false.
bool Resources::UsedByScene(const Asset& asset) const {
  for (const auto& [file, owned] : cache_)
    if (owned.get() == &asset) {
      auto it = use_.find(file);
      return it != use_.end() && it->second.change == change_;
    }
  return false;
}

void Resources::OnSceneLoaded(World& world) {
  // Unused assets wait for a second pass, so those in use have been told before any other lets
  // memory go.
  std::vector<Asset*> unused;
  for (const auto& [file, owned] : cache_) {
    auto it = use_.find(file);
    const bool used = it != use_.end() && it->second.change == change_;
    if (!used) {
      unused.push_back(owned.get());
      continue;
    }
    Asset* a = owned.get();
    Guarded(world.GetLog(), [a] { return "OnSceneChanged of " + a->GetPath(); }, [&] { a->OnSceneChanged(true, change_); });
  }
  for (Asset* a : unused)
    Guarded(world.GetLog(), [a] { return "OnSceneChanged of " + a->GetPath(); }, [&] { a->OnSceneChanged(false, change_); });
}

Asset* Resources::TryLoad(const std::string& path, std::type_index type, std::string& error) {
  // Refuses ".." anywhere in the path, so a request cannot climb out of a root; a name such as
  // "a..b" is refused too.
  if (path.empty() || path.find("..") != std::string::npos) {
    error = "invalid resource path \"" + path + "\"";
    return nullptr;
  }
  auto candidates = Candidates(path, type);
  if (candidates.empty()) {
    error = "no such resource";
    return nullptr;
  }
  const TypeInfo* wanted = nullptr;
  // Stays null when the type is not registered; then only an asset of exactly that type is
  // accepted.
  if (auto* reg = world_.GetSystem<TypeRegistry>()) wanted = reg->Find(type);
  // A copy that fails to load is passed over for the next one on the search path; its
  // error is still told: logged when a later copy is used, else returned with the others.
  std::vector<std::string> failures, otherTypes;
  auto use = [&](Asset* a) {
    for (auto& f : failures) world_.GetLog().Error("Cannot load resource " + path + " (using a later copy): " + f);
    return a;
  };
  for (auto& [file, loader] : candidates) {
    std::string why;
    Asset* a = LoadFile(path, file, type, why);
    if (!a) {
      if (!why.empty()) failures.push_back(why);
      continue;
    }
    const bool any = type == typeid(Asset) || type == typeid(void);
    if (any || std::type_index(typeid(*a)) == type) return use(a);
    if (wanted) {
      auto* reg = world_.GetSystem<TypeRegistry>();
      // Accepts a derived type, going by the registry's type information.
      const TypeInfo* got = reg->TypeOf(*a);
      if (got && got->IsA(*wanted)) return use(a);
    }
    otherTypes.push_back(file + ": resource is of another type");
  }
  // Load failures come before type mismatches, joined by "; ". The result can be empty if a loader
  // failed without giving a reason.
  error.clear();
  failures.insert(failures.end(), otherTypes.begin(), otherTypes.end());
  for (auto& f : failures) error += (error.empty() ? "" : "; ") + f;
  return nullptr;
}

Asset* Resources::Load(const std::string& path, std::type_index type) {
  std::string error;
  Asset* a = TryLoad(path, type, error);
  if (!a) world_.GetLog().Error("Cannot load resource " + path + (error.empty() ? "" : ": " + error));
  return a;
}

// Only queues the request; a bad path shows up when OnInput tries to load it.
ResourceRequestPtr Resources::LoadAsync(const std::string& path, std::type_index type) {
  auto req = std::make_shared<ResourceRequest>();
  req->path = path;
  pending_.push_back({req, type, world_.GetTime().frameCount});
  return req;
}

void Resources::OnInput(World& world) {
  if (pending_.empty()) return;
  // Due requests leave pending_ before any load starts, since a load may queue new requests and
  // invalidate the iterator. The strict comparison means a request from frame 10 is served in
  // frame 11 at the earliest.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (world.GetTime().frameCount > it->frame) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& p : due) {
    std::string error;
    Asset* a = TryLoad(p.request->path, p.type, error);
    if (a) {
      p.request->asset = Ref<Asset>(a);
      p.request->Finish();
    } else {
      p.request->Fail(error);
    }
  }
}

// Gathers paths rather than files, so copies in several roots, or files differing only in
// extension, give one entry, and TryLoad picks the copy. Paths that fail to load are left out
// silently.
std::vector<Asset*> Resources::LoadAll(const std::string& folder, std::type_index type) {
  std::vector<std::string> paths;
  for (auto& root : roots_) {
    std::error_code ec;
    fs::path dir = fs::path(root) / folder;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
      if (!entry.is_regular_file()) continue;
      // For folder "Tabs", the file Tabs/layouts/c.json gives "layouts/c" here and
      // "Tabs/layouts/c" below.
      fs::path inside = entry.path().lexically_relative(dir).parent_path() / entry.path().stem();
      if (inside.generic_string().ends_with(kHalfSizeMark)) continue;  // a copy of a picture, not one of its own
      std::string rel = (folder.empty() ? "" : folder + "/") + inside.generic_string();
      if (std::find(paths.begin(), paths.end(), rel) == paths.end()) paths.push_back(rel);
    }
  }
  // Directory iteration has no specified order; sorting makes the result repeatable.
  std::sort(paths.begin(), paths.end());
  std::vector<Asset*> out;
  for (auto& p : paths) {
    std::string error;
    if (Asset* a = TryLoad(p, type, error)) out.push_back(a);
  }
  return out;
}

GameObject* Resources::Place(GameObject* go, Vector3 position, Quaternion rotation) {
  if (!go) return nullptr;
  go->GetTransform().SetPosition(position);
  go->GetTransform().SetRotation(rotation);
  return go;
}

GameObject* Resources::Build(Template& t, Transform* parent, const Placement* placement, const RootCheck* check) {
  // Placed and checked before the creation steps run, so Awake sees the final position
  // and a refused copy runs nothing at all.
  world_.BeginConstruction();
  GameObject* go = nullptr;
  try {
    go = &loader_->BuildObject(world_, t.root, t.GetPath(), parent, t.outside.empty() ? nullptr : &t.outside);
    if (placement) Place(go, placement->position, placement->rotation);
    if (check && !check->has(*go)) {
      world_.DestroyImmediate(*go);
      go = nullptr;
      world_.GetLog().Error("Cannot instantiate " + t.GetPath() + ": its root object has no " + TypeName(check->type));
    }
  } catch (const LoadError& e) {
    // Catching here lets EndConstruction run after a failed build too, keeping it paired with
    // BeginConstruction; go is still null if BuildObject threw.
    world_.GetLog().Error(std::string("Cannot instantiate ") + t.GetPath() + ": " + e.what());
  }
  world_.EndConstruction();
  return go;
}

std::string Resources::TypeName(std::type_index type) const {
  if (auto* reg = world_.GetSystem<TypeRegistry>())
    if (const TypeInfo* info = reg->Find(type)) return info->name;
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free as the deleter. If it fails, the raw
  // type name is returned.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : type.name();
}

Template* Resources::LoadTemplate(const std::string& path) { return Load<Template>(path); }

GameObject* Resources::Instantiate(Template& t, Transform* parent) { return Build(t, parent, nullptr); }

GameObject* Resources::Instantiate(Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  const Placement placement{position, rotation};
  return Build(t, parent, &placement);
}

GameObject* Resources::Instantiate(const std::string& templatePath, Transform* parent) {
  auto* t = LoadTemplate(templatePath);
  return t ? Instantiate(*t, parent) : nullptr;
}

GameObject* Resources::Instantiate(const std::string& templatePath, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
  auto* t = LoadTemplate(templatePath);
  return t ? Instantiate(*t, position, rotation, parent) : nullptr;
}

// Encodes the live hierarchy into a template that is not cached. References leading out of the
// hierarchy are collected in outside, which Build passes on to resolve them. The path is just the
// object's name, for messages; a copy of "Crate" is named "Crate(Clone)".
std::unique_ptr<Template> Resources::TemplateOf(const GameObject& original) {
  auto copy = std::make_unique<Template>();
  copy->SetPath(original.GetName());
  copy->root = loader_->Encode(original, copy->outside);
  copy->root["name"] = original.GetName() + "(Clone)";
  return copy;
}

GameObject* Resources::Instantiate(GameObject& original, Transform* parent) {
  // The temporary template lives until the end of this statement, so it outlasts the build.
  return Instantiate(*TemplateOf(original), parent);
}

GameObject* Resources::Instantiate(GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  return Instantiate(*TemplateOf(original), position, rotation, parent);
}

}  // namespace engine
