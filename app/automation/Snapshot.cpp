/*
 * Builds the world's state as one JSON object, then looks values up in it, prints them or saves
 * them. Take is the only function that touches the world; the rest work on the finished object.
 * Find splits a dotted path and lets Step go down one part at a time, keeping the path walked so
 * far for the message about a missing part.
 */
#include "app/automation/Snapshot.h"

#include <charconv>
#include <fstream>

#include "app/automation/SnapshotKeys.h"

namespace nibblet {

using nlohmann::json;

json Snapshot::Take(engine::World& world) {
  json out = json::object();
  for (const SnapshotKey& key : SnapshotKeys()) out[key.name] = key.read(world);
  return out;
}

namespace {

std::optional<std::size_t> ArrayIndex(std::string_view part) {
  if (part == "x") return 0;
  if (part == "y") return 1;
  if (part == "z") return 2;
  std::size_t i = 0;
  auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), i);
  // The whole part must be a number, so "1a" and "-1" are no index.
  if (ec != std::errc() || ptr != part.data() + part.size()) return std::nullopt;
  return i;
}

/// One step down the path: the child named `part`, or a computed length kept in `holder`.
/// nullptr with `missing` set when `part` is not there.
const json* Step(const json& at, std::string_view part, const std::string& where, json& holder, std::string& missing) {
  const std::string name(part);
  // A real key named "length" wins over the computed size.
  if (at.is_object() && at.contains(name)) return &at[name];
  if (part == "length" && (at.is_object() || at.is_array() || at.is_string())) {
    // The size of a string is counted in bytes, not characters.
    holder = at.is_string() ? at.get_ref<const std::string&>().size() : at.size();
    return &holder;
  }
  if (at.is_array()) {
    if (auto i = ArrayIndex(part); i && *i < at.size()) return &at[*i];
    missing = where + " has no item " + name + " (" + std::to_string(at.size()) + " items)";
  } else if (at.is_object()) {
    missing = "no key \"" + name + "\" in " + (where.empty() ? std::string("the snapshot") : where);
  } else {
    missing = where + " is " + Snapshot::Text(at) + ", which has no \"" + name + "\"";
  }
  return nullptr;
}

}  // namespace

std::optional<json> Snapshot::Find(const json& snapshot, std::string_view path, std::string& missing) {
  const json* at = &snapshot;
  json holder;
  std::string where;
  std::size_t pos = 0;
  // With "a.b" pos goes 0, 2, 4 and stops past the size of 3. An empty path or a trailing dot
  // still looks up one empty part.
  while (pos <= path.size()) {
    std::size_t dot = path.find('.', pos);
    if (dot == std::string_view::npos) dot = path.size();
    std::string_view part = path.substr(pos, dot - pos);
    at = Step(*at, part, where, holder, missing);
    if (!at) return std::nullopt;
    if (!where.empty()) where += '.';
    where.append(part);
    pos = dot + 1;
  }
  // The value is copied out, since `at` may point to the local holder.
  return *at;
}

std::string Snapshot::Text(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

bool Snapshot::Write(const json& snapshot, const std::string& file, std::string& error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << snapshot.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
  // Closing flushes the buffer, so the test below also catches a write that fails late.
  out.close();
  if (!out) {
    error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace nibblet
