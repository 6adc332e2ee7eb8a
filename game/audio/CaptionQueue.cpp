/*
 * Keeps a short list of timed captions in order of arrival; the caller supplies the clock.
 */
#include "game/audio/CaptionQueue.h"

#include <algorithm>

namespace game {

void CaptionQueue::Show(const std::string& term, double seconds, double now) {
  const double endsAt = now + std::max(seconds, kMinSeconds);
  auto same = std::find_if(shown_.begin(), shown_.end(), [&](const Caption& c) { return c.term == term; });
  if (same != shown_.end()) {
    // Taking the later end stops a short repeat from cutting a long caption: 10 stays 10 when the
    // repeat would end at 8.5.
    same->endsAt = std::max(same->endsAt, endsAt);
    return;
  }
  if (shown_.size() == kMaxShown) shown_.erase(shown_.begin());
  shown_.push_back({term, endsAt});
}

void CaptionQueue::Expire(double now) {
  std::erase_if(shown_, [now](const Caption& c) { return c.endsAt <= now; });
}

}  // namespace game
