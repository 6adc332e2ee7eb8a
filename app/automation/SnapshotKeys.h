#pragma once
// SnapshotKeys: the keys of the state snapshot, in the order they are
// written. Each key is one reader function in SnapshotKeys.cpp; a game
// subsystem adds its key by replacing the reader that returns null.
#include <span>

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace nibblet {

struct SnapshotKey {
  const char* name;
  nlohmann::json (*read)(engine::World& world);  ///< the key's value now; null when its subsystem is absent
};

/// Every key of the snapshot, in the order they are written.
[[nodiscard]] std::span<const SnapshotKey> SnapshotKeys();

}  // namespace nibblet
