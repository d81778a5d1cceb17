#pragma once
// Clamps, ranges, ratios and small numeric tests. "Round" in these names
// means clamp: no value is made an integer. The order of the tests is part
// of the behaviour (with min > max the max test comes first).
#include <utility>

#include "engine/core/Math.h"

class ValUtil {
 public:
  ValUtil() = delete;

  static int RoundMin(int value, int min) { return value < min ? min : value; }
  static int RoundMax(int value, int max) { return value > max ? max : value; }
  static int Round(int value, int min, int max) { return value > max ? max : (value < min ? min : value); }
  static int Round_0(int value) { return value < 0 ? 0 : value; }
  static int Round_0(int value, int max) { return value > max ? max : (value < 0 ? 0 : value); }

  // A NaN value passes through these as NaN ...
  static float RoundMin(float value, float min) { return value < min ? min : value; }
  static float RoundMax(float value, float max) { return value > max ? max : value; }
  static float Round(float value, float min, float max) { return value > max ? max : (value < min ? min : value); }
  static float Round_0(float value) { return value < 0.0f ? 0.0f : value; }
  // ... but not through this one, which gives max for NaN.
  static float Round_0(float value, float max) { return value <= max ? (value < 0.0f ? 0.0f : value) : max; }

  // min <= value <= max.
  static bool IsBw(int value, int min, int max) { return min <= value && value <= max; }
  // min <= timer < max.
  static bool IsBw(float timer, float min, float max) { return min <= timer && timer < max; }
  // True only in the frame in which a timer advanced by the frame time passes time.
  static bool IsElap(float timer, float time);

  static float RatioBw(float v, float min, float max) { return (v - min) / (max - min); }
  static float RatioBwRev(float v, float min, float max) { return 1.0f - (v - min) / (max - min); }
  static float ValueBw(float ratio, float min, float max) { return (max - min) * ratio + min; }

  static bool IsNaN(float value) { return value != value; }
  static float ModifyNaN(float value, float defaultValue) { return IsNaN(value) ? defaultValue : value; }

  // Into [0, 2π) in at most 11 steps of 2π; past that, logged and returned as it stands.
  static float RadianNormalize(float rad);

  // All four edges inclusive.
  static bool CheckRectAndPoint(const engine::Rect& rect, float pX, float pY) {
    return rect.xMin() <= pX && pX <= rect.xMax() && rect.yMin() <= pY && pY <= rect.yMax();
  }
  // Whether [startA, endA] and [startB, endB] share a point (touching ends count).
  static bool CheckLineAndLine(float startA, float endA, float startB, float endB);
  static bool CheckLineAndLine(int startA, int endA, int startB, int endB);

  // value wrapped into 0 .. count - 1 (floor modulo); 0 for a count of 0.
  static int Repeat(int value, int count);
  // The floor of the single-precision quotient.
  static int FloorDiv(int mol, int den);
  // The number of decimal digits: 0 for 0, 1 for any negative number.
  static int GetDigit(int num);

  template <class T>
  static void Swap(T& lhs, T& rhs) {
    std::swap(lhs, rhs);
  }
  static void SwapSort(int& beSmall, int& beLarge) {
    if (beSmall > beLarge) std::swap(beSmall, beLarge);
  }
  static void SwapSort(float& beSmall, float& beLarge) {
    if (beSmall > beLarge) std::swap(beSmall, beLarge);
  }
};
