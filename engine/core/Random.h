#pragma once
// The engine's shared random generator: one seedable stream for the whole game.
// Main thread only. Tests seed it with InitState so that draws repeat.
#include <cstdint>

namespace engine {

class Random {
 public:
  // Restarts the stream from seed.
  static void InitState(std::int32_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
  // A float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends reachable.
  static float Value();
};

}  // namespace engine
