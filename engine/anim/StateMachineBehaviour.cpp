/*
 * Provides the empty default hooks and converts behaviours to and from JSON through the type
 * registry. Reading creates the object by its registered name and then fills its fields; writing
 * does the reverse and adds the name back as "type".
 */
#include "engine/anim/StateMachineBehaviour.h"

#include "engine/data/TypeRegistry.h"

namespace engine {

// Empty rather than pure, so a derived class overrides just the hook it needs.
void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

void FieldCodec<StateBehaviourPtr>::Read(const Json& j, StateBehaviourPtr& v, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    codec::Fail("a behaviour {\"type\": name, ...}", j);
  const std::string name = j["type"].get<std::string>();
  const TypeInfo* type = ctx.Registry().Find(name);
  const TypeInfo* base = ctx.Registry().Find(typeid(StateMachineBehaviour));
  if (!type || !type->create || !base || !type->IsA(*base))
    throw LoadError("unknown state behaviour type " + name);
  std::unique_ptr<Object> made = type->create();
  auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
  if (!behaviour) throw LoadError(name + " is not a state behaviour");
  Json fields = j;
  fields.erase("type");
  // Keys starting with an underscore are dropped along with "type", so the field reader never sees
  // them.
  for (auto it = fields.begin(); it != fields.end();)
    it = (!it.key().empty() && it.key()[0] == '_') ? fields.erase(it) : std::next(it);
  // Field readers take the object as its registered type; Asset is its first base.
  codec::ReadStruct(fields, static_cast<Asset*>(behaviour), type->type, ctx);
  // Ownership moves only after the fields are read; if reading throws, `made` frees the object and
  // `v` keeps its old value.
  made.release();
  v.reset(behaviour);
}

Json FieldCodec<StateBehaviourPtr>::Write(const StateBehaviourPtr& v, SaveContext& ctx) {
  // An empty pointer or an unregistered type is written as null.
  if (!v) return nullptr;
  const TypeInfo* type = ctx.Registry().TypeOf(*v);
  if (!type) return nullptr;
  Json out = codec::WriteStruct(static_cast<const Asset*>(v.get()), type->type, ctx);
  out["type"] = type->name;
  return out;
}

}  // namespace engine
