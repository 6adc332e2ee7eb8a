#pragma once
// LivingChecks: content rules of the culled groups, the movers, the camera
// areas and the scene's sounds that only the built objects show. A group
// culler must not switch off what has to stay alive — itself (a hidden culler
// never shows itself again), the mouse, a camera or a camera area, the lens
// marks and index placements (the lens and the index find only active ones),
// the music. A self-removing sound on a looping source would never be
// removed. Only the mouse's layer may reach the camera areas: another layer
// that meets them lets props and movers raise trigger pairs with the areas
// every step. Warnings (the scene works, but looks wrong): a culled mover
// whose path leaves its group's box, or a culled picture drawn outside it,
// switches off or on while in view.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class PhysicsWorld;
}

namespace tools {

class LivingChecks {
 public:
  struct Findings {
    std::vector<std::string>& problems;
    std::vector<std::string>& warnings;
  };

  /// Adds a line per problem or warning found in the document `file` built as `roots`; the layer
  /// rule reads `physics`' collision matrix (skipped without one).
  static void Check(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                    const engine::PhysicsWorld* physics, Findings found);

 private:
  static void CheckCullers(const engine::GameObject& root, const std::string& file, std::vector<std::string>& problems);
  static void CheckSelfRemovingSounds(const engine::GameObject& root, const std::string& file,
                                      std::vector<std::string>& problems);
  static void CheckGroupBoxes(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                              std::vector<std::string>& warnings);
  static void CheckCameraAreaLayers(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                                    const engine::PhysicsWorld& physics, std::vector<std::string>& problems);
};

}  // namespace tools
