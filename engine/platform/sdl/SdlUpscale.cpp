/*
 * Enlarges a picture inside its own frame buffer with fixed-point bilinear weights in 256ths.
 * InPlace first turns both axes into tap tables, then walks the output rows upwards, asking
 * Stretched for the one or two widened picture rows each needs and blending them with MixRows. The
 * tables and the two lines are members, so their memory is reused between calls while their
 * contents are made afresh; one object therefore cannot serve two calls at once.
 */
#include "engine/platform/sdl/SdlUpscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

std::uint32_t* Row(std::uint32_t* pixels, int pitch, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch);
}

// Each byte of `a` and `b` mixed, `w` / 256 of `b`.
void MixRows(const std::uint32_t* a, const std::uint32_t* b, unsigned w, int count, std::uint32_t* out) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // The largest lane sum is 255 * 256 = 65280, which fits 16 unsigned bits, so the low halves kept
  // by mullo lose nothing and the logical shift leaves at most 255. For bytes 100 and 200 with w =
  // 64: (100 * 192 + 200 * 64) >> 8 = 125.
  const __m128i wb = _mm_set1_epi16(static_cast<short>(w)), wa = _mm_set1_epi16(static_cast<short>(256 - w));
  for (; i + 4 <= count; i += 4) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
    const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(va, zero), wa),
                                                    _mm_mullo_epi16(_mm_unpacklo_epi8(vb, zero), wb)), 8);
    const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(va, zero), wa),
                                                    _mm_mullo_epi16(_mm_unpackhi_epi8(vb, zero), wb)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
  }
#endif
  const auto* pa = reinterpret_cast<const std::uint8_t*>(a);
  const auto* pb = reinterpret_cast<const std::uint8_t*>(b);
  auto* po = reinterpret_cast<std::uint8_t*>(out);
  for (int k = i * 4; k < count * 4; ++k) po[k] = static_cast<std::uint8_t>((pa[k] * (256 - w) + pb[k] * w) >> 8);
}

// One pixel between `a` and `b`, `w` / 256 of `b`, two channels at a time.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t v = 256 - w;
  const std::uint32_t rb = (((a & 0x00ff00ffu) * v + (b & 0x00ff00ffu) * w) >> 8) & 0x00ff00ffu;
  // These channels are moved down before multiplying to leave room for the products, which then
  // already sit in the result's high bytes, so a mask replaces the shift back.
  const std::uint32_t ag = (((a >> 8) & 0x00ff00ffu) * v + ((b >> 8) & 0x00ff00ffu) * w) & 0xff00ff00u;
  return rb | ag;
}

}  // namespace

void SdlUpscale::Taps(int from, int to, std::vector<Tap>& taps) {
  taps.resize(static_cast<std::size_t>(to));
  const double step = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    // Widening 2 pixels to 4 gives step 0.5 and positions -0.25, 0.25, 0.75 and 1.25, clamped to
    // 0..1: pixel 0 with weights 0, 64 and 192, then pixel 1 alone.
    const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, static_cast<double>(from - 1));
    Tap& t = taps[static_cast<std::size_t>(i)];
    t.first = static_cast<int>(at);
    t.weight = static_cast<unsigned>(std::lround((at - t.first) * 256));
    // Rounding can reach a full 256, which is the next pixel at weight 0; carrying it over lets
    // InPlace take weight 0 as "one row is enough".
    if (t.weight >= 256) ++t.first, t.weight = 0;
    t.first = std::min(t.first, from - 1);
    t.second = t.weight > 0 ? std::min(t.first + 1, from - 1) : t.first;
  }
}

void SdlUpscale::Stretch(const std::uint32_t* src, int width, std::uint32_t* out) const {
  int x = 0;
#if defined(__SSE2__)
  // Two pixels at a time: their left and right taps side by side, mixed by per-pixel weights.
  const __m128i zero = _mm_setzero_si128();
  for (; x + 2 <= width; x += 2) {
    const Tap& c0 = columns_[static_cast<std::size_t>(x)];
    const Tap& c1 = columns_[static_cast<std::size_t>(x + 1)];
    const __m128i left = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(src[c1.first]), static_cast<int>(src[c0.first])), zero);
    const __m128i right = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(src[c1.second]), static_cast<int>(src[c0.second])), zero);
    const __m128i wr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&weights_[static_cast<std::size_t>(x) * 4]));
    const __m128i wl = _mm_sub_epi16(_mm_set1_epi16(256), wr);
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(left, wl), _mm_mullo_epi16(right, wr)), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(mixed, zero));
  }
#endif
  for (; x < width; ++x) {
    const Tap& c = columns_[static_cast<std::size_t>(x)];
    out[x] = Mix(src[c.first], src[c.second], c.weight);
  }
}

// The returned pointer refers to a line's buffer and holds until that line is remade, so a caller
// still using one row must pass it as `keep` when asking for another.
const std::uint32_t* SdlUpscale::Stretched(std::uint32_t* pixels, int pitch, int row, int keep, int width) {
  for (Line& l : lines_)
    if (l.row == row) return l.pixels.data();
  // The line not holding `keep` (the other row this output row needs) is made again.
  Line& l = lines_[0].row == keep ? lines_[1] : lines_[0];
  l.row = row;
  l.pixels.resize(static_cast<std::size_t>(width));
  Stretch(Row(pixels, pitch, row), width, l.pixels.data());
  return l.pixels.data();
}

void SdlUpscale::InPlace(std::uint32_t* pixels, int pitch, IntSize from, IntSize to) {
  // With `from` no larger than `to` the step is at most 1, so output row y needs no picture row
  // below y, and row y itself is copied into a line before it is overwritten. Positive sizes also
  // keep Taps from dividing by zero.
  if (from.width <= 0 || from.height <= 0 || from.width > to.width || from.height > to.height) return;
  Taps(from.width, to.width, columns_);
  Taps(from.height, to.height, rows_);
  weights_.resize(static_cast<std::size_t>(to.width) * 4 + 8);
  for (std::size_t x = 0; x < columns_.size(); ++x)
    std::fill_n(&weights_[x * 4], 4, static_cast<std::uint16_t>(columns_[x].weight));
  // Row numbers repeat from call to call with different pixels, so a line left from the last
  // picture must not match.
  for (Line& l : lines_) l.row = -1;
  // Each picture row is stretched across once (into one of two lines), then output rows mix two lines.
  for (int y = to.height - 1; y >= 0; --y) {
    const Tap& r = rows_[static_cast<std::size_t>(y)];
    std::uint32_t* out = Row(pixels, pitch, y);
    const std::uint32_t* lower = Stretched(pixels, pitch, r.second, -1, to.width);
    if (r.weight == 0) {
      std::memcpy(out, lower, static_cast<std::size_t>(to.width) * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* upper = Stretched(pixels, pitch, r.first, r.second, to.width);
    MixRows(upper, lower, r.weight, to.width, out);
  }
}

}  // namespace engine
