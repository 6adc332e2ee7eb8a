#pragma once
// Snapshot: the state snapshot that `dump` writes and `expect` reads — one
// JSON object whose keys are listed, one reader function each, in
// SnapshotKeys.cpp. A key whose subsystem is absent reads null.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace nibblet {

class Snapshot {
 public:
  /// The snapshot of the world as it is now (call between frames).
  [[nodiscard]] static nlohmann::json Take(engine::World& world);
  /// The value at a dotted path: object keys by name, array items by index, x / y / z
  /// for the first three items of a list, and `length` for the size of a list, an
  /// object or a string. Empty with `missing` naming the part that is not there.
  [[nodiscard]] static std::optional<nlohmann::json> Find(const nlohmann::json& snapshot, std::string_view path,
                                                          std::string& missing);
  /// A value as one line of JSON. Text that is not UTF-8 (a raw byte from a damaged
  /// file, say) is written with U+FFFD in place of each bad sequence, here and in Write.
  [[nodiscard]] static std::string Text(const nlohmann::json& value);
  /// Writes the snapshot as indented JSON. False with `error` when the file cannot be written.
  static bool Write(const nlohmann::json& snapshot, const std::string& file, std::string& error);
};

}  // namespace nibblet
