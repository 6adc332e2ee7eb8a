#pragma once
// SoftAssetRef<T>: an asset reference whose file may be missing or unreadable
// without stopping the load — a picture or a sound, where the game can go on
// with a placeholder or with silence. The reference then reads as empty and
// `problem` names the file, the object id, the field and the reason; the
// component that holds it logs that line when it is created. A value that is
// not an asset reference at all stays a load error, as everywhere.
#include <string>

#include "engine/data/FieldCodec.h"
#include "engine/data/Resources.h"

namespace engine {

template <class T>
class SoftAssetRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  SoftAssetRef(const Ref<T>& r) : Ref<T>(r) {}  // NOLINT: reads like the plain reference
  SoftAssetRef& operator=(const Ref<T>& r) {
    Ref<T>::operator=(r);
    missingPath.clear();
    problem.clear();
    return *this;
  }
  SoftAssetRef& operator=(T* p) { return *this = Ref<T>(p); }

  std::string missingPath;  ///< the resource path that could not be loaded; empty when none
  std::string problem;      ///< "<file>: object <id>, field <name>: cannot load asset <path>: <why>"
};

template <class T>
struct HasOwnCodec<SoftAssetRef<T>> : std::true_type {};

template <class T>
struct FieldCodec<SoftAssetRef<T>> {
  static void Read(const Json& j, SoftAssetRef<T>& v, LoadContext& ctx) {
    v = Ref<T>();
    const std::string path = j.is_string() ? j.get<std::string>()
                             : j.is_object() && j.contains("asset") && j["asset"].is_string()
                                 ? j["asset"].get<std::string>()
                                 : std::string();
    // No path (null, or a malformed value), or nothing to load with: the strict reader decides.
    if (path.empty() || !ctx.GetResources()) {
      Ref<T> plain;
      FieldCodec<Ref<T>>::Read(j, plain, ctx);
      v = plain;
      return;
    }
    std::string error;
    Asset* a = ctx.GetResources()->TryLoad(path, typeid(T), error);
    if (auto* t = dynamic_cast<T*>(a)) {
      v = Ref<T>(t);
      return;
    }
    if (a) error = "it is not of the field's type";
    v.missingPath = path;
    v.problem = Where(ctx) + "cannot load asset " + path + (error.empty() ? "" : ": " + error);
  }
  static Json Write(const SoftAssetRef<T>& v, SaveContext& ctx) {
    // A copy of a reference that did not load names the same path, and fails the same way.
    if (!v && !v.missingPath.empty()) return Json{{"asset", v.missingPath}};
    return FieldCodec<Ref<T>>::Write(v, ctx);
  }

 private:
  static std::string Where(const LoadContext& ctx) {
    std::string out = ctx.file;
    if (ctx.objectId >= 0) out += ": object " + std::to_string(ctx.objectId);
    if (!ctx.field.empty()) out += (ctx.objectId >= 0 ? ", field " : ": field ") + ctx.field;
    return out + ": ";
  }
};

}  // namespace engine
