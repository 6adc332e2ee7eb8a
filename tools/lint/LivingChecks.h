#pragma once
// LivingChecks: content rules of the culled groups and the scene's sounds
// that only the built objects show. A group culler must not switch off what
// has to stay alive — itself (a hidden culler never shows itself again), the
// mouse, a camera or a camera area, the lens marks and index placements (the
// lens and the index find only active ones), the music. A self-removing sound
// on a looping source would never be removed.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace tools {

class LivingChecks {
 public:
  /// Adds a line per problem found under `root` of the document `file`.
  static void Check(const engine::GameObject& root, const std::string& file, std::vector<std::string>& problems);

 private:
  static void CheckCullers(const engine::GameObject& root, const std::string& file, std::vector<std::string>& problems);
  static void CheckSelfRemovingSounds(const engine::GameObject& root, const std::string& file,
                                      std::vector<std::string>& problems);
};

}  // namespace tools
