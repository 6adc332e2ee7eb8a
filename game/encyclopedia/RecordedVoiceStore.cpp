/*
 * Turns a card link and a language code into one file path and does all checking, writing,
 * removing and loading of recordings through it. FileFor is the gate: Has, Keep, Delete and Load
 * each ask it first, and an empty path means nothing is touched on disk. Beyond the folder and the
 * file operations the store holds no state, so each call looks at the disk afresh.
 */
#include "game/encyclopedia/RecordedVoiceStore.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggVorbisEncoder.h"
#include "engine/core/World.h"
#include "engine/input/Application.h"

namespace game {

namespace {

// Explicit ranges keep the test independent of the locale; '.' and '/' fail it, so a name like
// "../x" is refused.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

RecordedVoiceStore::RecordedVoiceStore(std::string preferenceFolder, std::unique_ptr<engine::StoreFileOps> ops)
    : folder_(std::move(preferenceFolder)), ops_(ops ? std::move(ops) : std::make_unique<engine::StoreFileOps>()) {
  // "prefs" becomes "prefs/", but an empty folder stays empty: a lone "/" would pass FileFor's
  // check and point at the root.
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

RecordedVoiceStore RecordedVoiceStore::For(engine::World& world) {
  auto* app = world.GetSystem<engine::Application>();
  // Without an Application the folder is empty, so Has answers false and Keep fails with an error.
  return RecordedVoiceStore(app ? app->PersistentDataPath() : std::string());
}

bool RecordedVoiceStore::IsSafeName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestName && std::all_of(name.begin(), name.end(), IsNameChar);
}

std::string RecordedVoiceStore::FileFor(const std::string& language, const std::string& link) const {
  if (folder_.empty() || !IsSafeName(language) || !IsSafeName(link)) return {};
  return folder_ + kFolder + language + "/" + link + ".ogg";
}

bool RecordedVoiceStore::Has(const std::string& language, const std::string& link) {
  const std::string file = FileFor(language, link);
  return !file.empty() && ops_->Exists(file);
}

bool RecordedVoiceStore::Keep(const std::string& language, const std::string& link, const std::vector<float>& samples,
                              int frequency, std::string& error) {
  const std::string file = FileFor(language, link);
  if (file.empty()) {
    error = "no recording can be kept for \"" + link + "\" in \"" + language + "\"";
    return false;
  }
  std::vector<unsigned char> bytes;
  // Encoding finishes in memory first, so a failure here leaves the earlier file untouched.
  if (!engine::OggVorbisEncoder::Encode(samples, 1, frequency, bytes, error)) return false;
  const auto outcome =
      ops_->WriteDurably(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  // Only a problem that left the old file in place is a failure, since false promises the caller
  // that the earlier recording survives.
  if (!outcome.problem.empty() && !outcome.replaced) {
    error = outcome.problem;
    return false;
  }
  return true;  // in place, if perhaps not yet flushed to the disk
}

bool RecordedVoiceStore::Delete(const std::string& language, const std::string& link, std::string& error) {
  const std::string file = FileFor(language, link);
  if (file.empty()) return true;  // no such name was ever stored
  if (std::error_code ec = ops_->Remove(file)) {
    error = "cannot remove " + file + " (" + ec.message() + ")";
    return false;
  }
  return true;
}

std::unique_ptr<engine::AudioClip> RecordedVoiceStore::Load(const std::string& language, const std::string& link,
                                                            std::string& error) {
  if (!Has(language, link)) {
    error = "no recording";
    return nullptr;
  }
  // Decoded whole, never streamed: the file may be replaced or removed while it plays.
  auto clip = engine::AudioClip::LoadFile(FileFor(language, link), error, 1e9f);
  if (clip) clip->SetPath(std::string(kFolder) + language + "/" + link);
  return clip;
}

}  // namespace game
