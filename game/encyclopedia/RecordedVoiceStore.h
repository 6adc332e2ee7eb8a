#pragma once
// RecordedVoiceStore: the grown-ups' own recordings of the cards, one Ogg Vorbis
// file per card and language in the preference folder:
//   <preference folder>Recordings/<language code>/<card link>.ogg
// Files are replaced durably (a temporary file renamed over the old one), so a
// failed write keeps the recording that was there. A language code or link is
// used in a name only when it is plain letters, digits, '-' and '_': content can
// never make the store read or write outside its folder. The recordings stay on
// the machine; nothing else in the game reads the folder.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/StoreFileOps.h"

namespace engine {
class AudioClip;
class World;
}  // namespace engine

namespace game {

class RecordedVoiceStore {
 public:
  static constexpr const char* kFolder = "Recordings/";
  static constexpr std::size_t kLongestName = 64;

  /// A store in `preferenceFolder` (ending with '/'); an empty folder stores nothing.
  explicit RecordedVoiceStore(std::string preferenceFolder, std::unique_ptr<engine::StoreFileOps> ops = nullptr);
  /// The store in the running game's preference folder.
  [[nodiscard]] static RecordedVoiceStore For(engine::World& world);

  /// Whether `name` may stand in a file name: 1 to kLongestName letters, digits, '-', '_'.
  [[nodiscard]] static bool IsSafeName(std::string_view name);
  /// The recording's file; empty when there is no folder or either name is not safe.
  [[nodiscard]] std::string FileFor(const std::string& language, const std::string& link) const;

  [[nodiscard]] bool Has(const std::string& language, const std::string& link);
  /// Encodes mono `samples` at `frequency` and stores them as the card's recording in that
  /// language, replacing any earlier one. False with `error` when it could not; an earlier
  /// recording is then still there as it was.
  bool Keep(const std::string& language, const std::string& link, const std::vector<float>& samples,
            int frequency, std::string& error);
  /// Removes the recording; true when none is left (also when there was none).
  bool Delete(const std::string& language, const std::string& link, std::string& error);
  /// The recording as a clip named "Recordings/<language>/<link>"; nullptr with `error` when
  /// there is none or it cannot be read.
  [[nodiscard]] std::unique_ptr<engine::AudioClip> Load(const std::string& language, const std::string& link,
                                                        std::string& error);

 private:
  std::string folder_;
  std::unique_ptr<engine::StoreFileOps> ops_;
};

}  // namespace game
