#pragma once
// WaterChecks: content rules of the swimming scenes, the boat and the lift
// that only the built objects show. In a scene that starts swimming, the
// mouse, the boat and every node of the surface network lie inside the water
// (a mouse outside can never move, an unreachable boat is never boarded, a
// dry node strands the mouse when it climbs out). A boat belongs only in such
// a scene. A lift's path runs once and its speed is positive, so every trip
// ends.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace tools {

class WaterChecks {
 public:
  /// Adds a line per problem found in the objects under `roots` of the document `file`;
  /// `isScene`: a scene file (the water and boat rules apply to scenes only).
  static void Check(const std::vector<const engine::GameObject*>& roots, bool isScene, const std::string& file,
                    std::vector<std::string>& problems);

 private:
  static void CheckSwimmingScene(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                                 std::vector<std::string>& problems);
  static void CheckLifts(const std::vector<const engine::GameObject*>& roots, const std::string& file,
                         std::vector<std::string>& problems);
};

}  // namespace tools
