#include "framework/core/ValUtil.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/DisplayText.h"

namespace {

// float to int with the fraction cut off; NaN gives 0 and values beyond the
// int range the nearest end, where a plain conversion would be undefined.
int TruncateToInt(float v) {
  if (v != v) return 0;
  if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (v < -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

template <class T>
bool LinesOverlap(T startA, T endA, T startB, T endB) {
  if (startB <= startA && startA <= endB) return true;
  if (endA <= endB && (startA >= startB || endA >= startB)) return true;
  if (startA <= startB && endA >= endB) return true;
  return false;
}

}  // namespace

bool ValUtil::IsElap(float timer, float time) { return timer >= time && timer - engine::Time::DeltaTime() < time; }

float ValUtil::RadianNormalize(float rad) {
  constexpr float kTwoPi = 6.2831855f;
  const float given = rad;
  const float step = rad > 0 ? -kTwoPi : kTwoPi;
  for (int i = 0; i < 11; ++i) {
    if (0.0f <= rad && rad < kTwoPi) return rad;
    rad += step;
  }
  engine::Log::Info("RadianNormalize was Stopped. rad was " + DisplayText(given));
  return rad;
}

bool ValUtil::CheckLineAndLine(float startA, float endA, float startB, float endB) {
  return LinesOverlap(startA, endA, startB, endB);
}

bool ValUtil::CheckLineAndLine(int startA, int endA, int startB, int endB) {
  return LinesOverlap(startA, endA, startB, endB);
}

int ValUtil::Repeat(int value, int count) {
  float v = static_cast<float>(value);
  float c = static_cast<float>(count);
  float t = v - std::floor(v / c) * c;
  if (t < 0.0f) t = 0.0f;
  else if (t > c) t = c;
  return TruncateToInt(t);
}

int ValUtil::FloorDiv(int mol, int den) {
  return TruncateToInt(std::floor(static_cast<float>(mol) / static_cast<float>(den)));
}

int ValUtil::GetDigit(int num) {
  if (num == 0) return 0;
  if (num < 0) return 1;
  // Counted on the integer itself: a float logarithm miscounts numbers just
  // below a power of ten once they pass 2^24 (99999999 would give 9).
  int digits = 0;
  for (; num > 0; num /= 10) ++digits;
  return digits;
}
