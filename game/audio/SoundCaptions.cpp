/*
 * Resolves a clip path to its term by exact match first, then by a scan of the folder keys.
 */
#include "game/audio/SoundCaptions.h"

namespace game {

std::string SoundCaptions::TermFor(std::string_view clipPath) const {
  if (clipPath.empty()) return {};
  if (auto exact = terms.find(std::string(clipPath)); exact != terms.end()) return exact->second;
  const std::string* best = nullptr;
  std::size_t bestLength = 0;
  // Two different keys of equal length cannot both begin the path, so no tie arises.
  for (const auto& [key, term] : terms)
    if (!key.empty() && key.back() == '/' && key.size() > bestLength && clipPath.starts_with(key)) {
      best = &term;
      bestLength = key.size();
    }
  return best ? *best : std::string();
}

}  // namespace game
