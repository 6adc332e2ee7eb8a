/*
 * Turns a seed into a repeatable stream of numbers: NextU32 advances the two state words, and the
 * other draws are built on it.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  s_[0] = SplitMix(seed);
  // The first call advanced seed and the mixing is one-to-one, so the two words differ and cannot
  // both be zero, a state xorshift never leaves.
  s_[1] = SplitMix(seed);
}

std::uint32_t Random::NextU32() {
  // xorshift128+
  std::uint64_t a = s_[0];
  const std::uint64_t b = s_[1];
  s_[0] = b;
  a ^= a << 23;
  s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
  return static_cast<std::uint32_t>((s_[1] + b) >> 32);
}

float Random::Value() {
  // 24 bits mapped onto 0..1 inclusive of both ends.
  return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened because INT_MIN to INT_MAX overflows int. For -2 to 3 the span is 5, and a draw of 7
  // gives 0.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextU32() % span));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
