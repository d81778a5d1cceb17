/*
 * Draws random numbers from one shared generator, which starts from seed 0 until InitState reseeds
 * it. Integer and float draws advance the same state, so a sequence repeats only if the calls
 * between repeat too.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and the same on every platform.
struct Generator {
  std::uint32_t s[4];

  explicit Generator(std::int32_t seed) { Seed(seed); }

  void Seed(std::int32_t seed) {
    // Going through uint32 avoids sign extension: seed -1 becomes 4294967295.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    for (auto& word : s) {
      x += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = x;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
  }

  // k must be 1 to 31, since a shift by 32 is undefined.
  static std::uint32_t Rotl(std::uint32_t v, int k) { return (v << k) | (v >> (32 - k)); }

  std::uint32_t Next() {
    std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }

  // Uniform in [0, span) without modulo bias.
  std::uint32_t Below(std::uint32_t span) {
    // This is 2^32 mod span. For span 6 it is 4: draws 0 to 3 are rejected, and the 4294967292
    // left divide evenly by 6. span must not be 0.
    std::uint32_t threshold = (0u - span) % span;
    for (;;) {
      std::uint32_t r = Next();
      if (r >= threshold) return r % span;
    }
  }
};

Generator& Shared() {
  static Generator g(0);
  return g;
}

}  // namespace

void Random::InitState(std::int32_t seed) { Shared().Seed(seed); }

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  // An empty or reversed range returns the minimum without advancing the generator.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracts in 64 bits, as the widest range, 4294967295, overflows int32 but fits uint32.
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(Shared().Below(span)));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so 0 and 1 are both drawn.
  std::uint32_t k = Shared().Next() >> 8;
  // A float holds every 24-bit integer exactly, so the largest k divides to exactly 1.
  return static_cast<float>(k) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
  float u = Value();
  float r = minInclusive + (maxInclusive - minInclusive) * u;
  // Rounding must not step past either end.
  float lo = std::min(minInclusive, maxInclusive);
  float hi = std::max(minInclusive, maxInclusive);
  // The ends may come reversed, but clamp needs them in order, hence lo and hi.
  return std::clamp(r, lo, hi);
}

}  // namespace engine
