#include "engine/platform/sdl/SdlScaledCache.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Texels of output pixels [from, from + length) of n along one axis, reversed when mirrored.
std::vector<int> TexelTable(int first, int count, int n, bool mirror, int from, int length) {
  std::vector<int> t(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i)
    t[static_cast<std::size_t>(i)] = SdlScaledCache::TexelAt(first, count, mirror ? n - 1 - (from + i) : from + i, n);
  return t;
}

struct Pixels {
  Uint8* data = nullptr;
  int pitch = 0;
  [[nodiscard]] Uint32* Row(int y) const { return reinterpret_cast<Uint32*>(data + static_cast<std::ptrdiff_t>(y) * pitch); }
};

// Per group of rows of the copy in `out`, the columns holding pixels with some alpha.
std::vector<SdlScaledCache::Extent> ExtentsOf(const Pixels& out, int width, int height) {
  std::vector<SdlScaledCache::Extent> extents;
  for (int g = 0; g < height; g += SdlScaledCache::kGroupRows) {
    int first = width, end = 0;
    for (int y = g; y < std::min(g + SdlScaledCache::kGroupRows, height); ++y) {
      const Uint32* row = out.Row(y);
      int a = 0, b = width;
      while (a < first && (row[a] >> 24) == 0) ++a;
      while (b > std::max(end, a) && (row[b - 1] >> 24) == 0) --b;
      if (a < b) {
        first = std::min(first, a);
        end = std::max(end, b);
      }
    }
    extents.emplace_back(first, end);
  }
  return extents;
}

// Writes the key's part of the stretched copy into `out` (the part's size); true when every pixel is opaque.
bool StretchInto(const Pixels& in, const ScaledKey& key, const Pixels& out) {
  const SDL_Rect& part = key.part;
  std::vector<int> columns =
      TexelTable(key.source.x, key.source.w, key.width, key.flip & SDL_FLIP_HORIZONTAL, part.x, part.w);
  std::vector<int> rows = TexelTable(key.source.y, key.source.h, key.height, key.flip & SDL_FLIP_VERTICAL, part.y, part.h);
  Uint32 alpha = 0xff000000u;
  for (int y = 0; y < part.h; ++y) {
    const Uint32* src = in.Row(rows[static_cast<std::size_t>(y)]);
    Uint32* dst = out.Row(y);
    for (int x = 0; x < part.w; ++x) {
      dst[x] = src[columns[static_cast<std::size_t>(x)]];
      alpha &= dst[x];
    }
  }
  return (alpha & 0xff000000u) == 0xff000000u;
}

}  // namespace

int SdlScaledCache::TexelAt(int first, int count, int i, int n) {
  return first + static_cast<int>((static_cast<std::int64_t>(count - 1) * (2 * i + 1)) / (2 * static_cast<std::int64_t>(n)));
}

bool SdlScaledCache::AllOpaque(const SDL_Surface& argb) {
  Uint32 alpha = 0xff000000u;
  for (int y = 0; y < argb.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb.pixels) +
                                                      static_cast<std::ptrdiff_t>(y) * argb.pitch);
    for (int x = 0; x < argb.w; ++x) alpha &= row[x];
  }
  return (alpha & 0xff000000u) == 0xff000000u;
}

std::size_t SdlScaledCache::KeyHash::operator()(const ScaledKey& k) const {
  std::size_t h = k.texture;
  for (int v : {k.source.x, k.source.y, k.source.w, k.source.h, k.width, k.height, k.flip, k.part.x, k.part.y,
                k.part.w, k.part.h})
    h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v));
  return h;
}

namespace {
// A screen of 1920 x 1080 pixels, in bytes.
constexpr std::size_t kFullHdBytes = std::size_t{1920} * 1080 * 4;
// Frames over which the largest view is remembered (about two seconds).
constexpr std::uint64_t kPeakFrames = 120;
}  // namespace

SdlScaledCache::SdlScaledCache(SDL_Renderer* renderer, Limits limits)
    : renderer_(renderer), limits_(limits), budget_(limits.bytes), prefetchShare_(limits.prefetchPerFrame) {}

SdlScaledCache::~SdlScaledCache() { Clear(); }

bool SdlScaledCache::MayBuild(std::size_t bytes, bool drawn) const {
  // A copy about to be drawn is always built: drawing it without one (SDL's triangles) costs
  // more than building it. Copies ahead of need wait for a frame with room, but the first of
  // a frame always may be built (one copy larger than the share would wait forever).
  if (drawn || unlimitedFrame_ || prefetchedThisFrame_ == 0) return true;
  return builtThisFrame_ + bytes <= limits_.bytesPerFrame && prefetchedThisFrame_ + bytes <= prefetchShare_;
}

ScaledKey SdlScaledCache::Whole(ScaledKey key) {
  if (key.part.w <= 0 || key.part.h <= 0) key.part = {0, 0, key.width, key.height};
  return key;
}

SdlScaledCache::Entry* SdlScaledCache::Get(const ScaledKey& wholeOrPart, SDL_Texture* source, bool drawn) {
  const ScaledKey key = Whole(wholeOrPart);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const std::size_t bytes = static_cast<std::size_t>(key.part.w) * static_cast<std::size_t>(key.part.h) * 4;
    Entry e;
    if (!MayBuild(bytes, drawn)) return nullptr;
    MakeRoom(bytes);
    // Copies ahead of need never take the cache past its budget (not even a new scene's
    // first frame, which builds all round its view): only what is drawn may.
    if (!drawn && bytes_ + bytes > budget_) return nullptr;
    if (!Build(key, source, e)) return nullptr;
    builtThisFrame_ += e.bytes;
    if (!drawn) prefetchedThisFrame_ += e.bytes;
    it = entries_.emplace(key, e).first;
  }
  Entry& e = it->second;
  if (drawn && e.lastDrawn != frame_) {
    e.lastDrawn = frame_;
    drawnThisFrame_ += e.bytes;
  }
  e.lastFrame = frame_;
  return &e;
}

SdlScaledCache::Hit SdlScaledCache::Find(const ScaledKey& key, SDL_Texture* source) {
  // Building is cheaper than one triangle draw of the same size, but a frame that meets a
  // whole new view builds only up to its share; the rest is built in the next frames.
  Entry* e = Get(key, source, true);
  return e ? Hit{e->texture, e->opaque, &e->extents} : Hit{};
}

bool SdlScaledCache::Prefetch(const ScaledKey& key, SDL_Texture* source) { return Get(key, source, false) != nullptr; }

void SdlScaledCache::FitScreen(int width, int height) {
  const std::size_t screen = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)) * 4;
  const std::size_t view = std::max({screen, viewPeak_, viewPeakBefore_});
  // Never below one view and half again, two on screens past full HD (machines with memory to match):
  // the copies a walk draws next must fit beside those it draws now.
  const std::size_t next = screen > kFullHdBytes ? view : view / 2;
  budget_ = std::min(std::max({limits_.bytes, kMemoryScreens * screen, view + next}), kViewsKept * view);
  prefetchShare_ = std::max(limits_.prefetchPerFrame, screen / kPrefetchScreenShare);
}

bool SdlScaledCache::Build(const ScaledKey& key, SDL_Texture* source, Entry& entry) {
  const SDL_Rect& part = key.part;
  if (part.x < 0 || part.y < 0 || part.x + part.w > key.width || part.y + part.h > key.height) return false;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, part.w, part.h);
  if (!t) return false;
  Pixels in, out;
  void* pin = nullptr;
  void* pout = nullptr;
  bool ok = SDL_LockTexture(source, nullptr, &pin, &in.pitch) == 0;
  if (ok && SDL_LockTexture(t, nullptr, &pout, &out.pitch) == 0) {
    in.data = static_cast<Uint8*>(pin);
    out.data = static_cast<Uint8*>(pout);
    entry.opaque = StretchInto(in, key, out);
    entry.extents = ExtentsOf(out, part.w, part.h);
    SDL_UnlockTexture(t);
  } else {
    ok = false;
  }
  if (pin) SDL_UnlockTexture(source);
  if (!ok) {
    SDL_DestroyTexture(t);
    return false;
  }
  entry.texture = t;
  entry.bytes = static_cast<std::size_t>(part.w) * static_cast<std::size_t>(part.h) * 4;
  bytes_ += entry.bytes;
  return true;
}

void SdlScaledCache::Release(Entry& entry) {
  if (!entry.texture) return;
  SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
  bytes_ -= entry.bytes;
  entry.bytes = 0;
}

void SdlScaledCache::Forget(TextureId texture) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->first.texture != texture) {
      ++it;
      continue;
    }
    Release(it->second);
    it = entries_.erase(it);
  }
}

void SdlScaledCache::Clear() {
  for (auto& [key, e] : entries_) Release(e);
  entries_.clear();
}

void SdlScaledCache::EndFrame() {
  viewPeak_ = std::max(viewPeak_, drawnThisFrame_);
  if (frame_ % kPeakFrames == 0) {
    viewPeakBefore_ = viewPeak_;
    viewPeak_ = 0;
  }
  TrimToBudget();
  builtLastFrame_ = builtThisFrame_;
  prefetchedLastFrame_ = prefetchedThisFrame_;
  drawnLastFrame_ = drawnThisFrame_;
  builtThisFrame_ = prefetchedThisFrame_ = drawnThisFrame_ = 0;
  unlimitedFrame_ = false;
  ++frame_;
}

void SdlScaledCache::TrimToBudget() { ReleaseOldest(budget_); }

void SdlScaledCache::MakeRoom(std::size_t bytes) {
  // Room is made before a copy is built, not only at the frame's end: a frame that meets a
  // new view would otherwise hold the old copies and the new ones at once.
  ReleaseOldest(budget_ > bytes ? budget_ - bytes : 0);
}

void SdlScaledCache::ReleaseOldest(std::size_t keep) {
  if (bytes_ <= keep) return;
  using Iter = decltype(entries_)::iterator;
  std::vector<Iter> built;
  for (auto it = entries_.begin(); it != entries_.end(); ++it) built.push_back(it);
  std::sort(built.begin(), built.end(), [](Iter a, Iter b) { return a->second.lastFrame < b->second.lastFrame; });
  // Least recently drawn first; what this frame drew stays, so a view larger than the budget still draws.
  for (Iter it : built) {
    if (bytes_ <= keep || it->second.lastFrame == frame_) break;
    Release(it->second);
    entries_.erase(it);
  }
}

}  // namespace engine
