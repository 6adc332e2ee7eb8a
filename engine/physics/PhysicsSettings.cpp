/*
 * Turns the settings asset into layer names and a symmetric collision matrix on a PhysicsWorld.
 * LoadAndApply fetches the asset and hands it to ApplyTo, which finishes its checks and fills a
 * local table before its first call on the world, so a rejected asset changes nothing there.
 * LayerOf resolves both the keys and the listed entries of layerCollisions.
 */
#include "engine/physics/PhysicsSettings.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kLayers = 32;
constexpr std::uint32_t kAll = 0xFFFFFFFFu;
}  // namespace

// Names win over numbers: if layer 3 is named "12", then "12" means 3.
int PhysicsSettings::LayerOf(const std::string& s) const {
  for (std::size_t i = 0; i < layerNames.size(); ++i)
    if (!s.empty() && layerNames[i] == s) return static_cast<int>(i);
  int n = -1;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  // The whole string must be the number, so "12a", "", "-1" and "32" all give -1.
  if (ec != std::errc() || end != s.data() + s.size() || n < 0 || n >= kLayers) return -1;
  return n;
}

bool PhysicsSettings::ApplyTo(PhysicsWorld& physics, std::string& error) const {
  if (layerNames.size() > kLayers) {
    error = "layerNames holds " + std::to_string(layerNames.size()) + " names; there are 32 layers";
    return false;
  }
  for (std::size_t i = 0; i < layerNames.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (!layerNames[i].empty() && layerNames[i] == layerNames[j]) {
        error = "layers " + std::to_string(j) + " and " + std::to_string(i) + " are both named \"" +
                layerNames[i] + "\"";
        return false;
      }
  // Row a: the layers that a accepts. A pair meets when each side accepts the other.
  std::array<std::uint32_t, kLayers> accepts;
  accepts.fill(kAll);
  for (const auto& [layer, others] : layerCollisions) {
    const int a = LayerOf(layer);
    if (a < 0) {
      error = "layerCollisions names an unknown layer \"" + layer + "\"";
      return false;
    }
    // Being listed starts the row from nothing: an empty list meets no layer, and a layer meets
    // itself only if it lists itself.
    accepts[static_cast<std::size_t>(a)] = 0;
    for (const std::string& other : others) {
      const int b = LayerOf(other);
      if (b < 0) {
        error = "layerCollisions of \"" + layer + "\" names an unknown layer \"" + other + "\"";
        return false;
      }
      accepts[static_cast<std::size_t>(a)] |= 1u << b;
    }
  }
  for (int a = 0; a < kLayers; ++a) {
    // Layers past the end of layerNames get "", which clears names left by an earlier settings
    // asset.
    physics.SetLayerName(a, a < static_cast<int>(layerNames.size()) ? layerNames[static_cast<std::size_t>(a)] : "");
    for (int b = 0; b <= a; ++b)
      physics.SetLayerCollision(a, b, ((accepts[static_cast<std::size_t>(a)] >> b) & 1u) &&
                                          ((accepts[static_cast<std::size_t>(b)] >> a) & 1u));
  }
  return true;
}

void PhysicsSettings::LoadAndApply(Resources& resources, PhysicsWorld& physics, Log& log, const std::string& path) {
  std::string error;
  // A null result or an asset of another type both give null here; the latter may leave error
  // empty.
  const auto* settings = dynamic_cast<PhysicsSettings*>(resources.TryLoad(path, typeid(PhysicsSettings), error));
  if (settings && settings->ApplyTo(physics, error)) return;
  if (error.empty()) error = "not loaded";
  log.Error("physics settings " + path + ": " + error + "; every layer meets every other");
}

}  // namespace engine
