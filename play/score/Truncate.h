#pragma once
// A float turned into an int by truncation toward zero. Values beyond the int
// range saturate and NaN gives 0, where a plain conversion would be undefined.
#include <cmath>
#include <limits>

namespace Score {

inline int TruncToInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace Score
