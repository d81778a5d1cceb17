#pragma once
// Steps the engine's global time scale through a fixed table of factors.
#include <array>
#include <string>

class TimeScaler {
 public:
  TimeScaler() = delete;

  static constexpr std::array<float, 13> TimeScales = {0.00001f, 0.001f, 0.01f, 0.1f, 0.25f, 0.5f, 0.75f,
                                                       1.0f,     2.0f,   3.0f,  4.0f, 8.0f,  16.0f};
  static constexpr int IndexDefault = 7;

  static int Index() { return _index; }
  static void Index(int index) { SetTimeScale(index); }
  // Clamps the index into the table, stores it and sets the time scale.
  static void SetTimeScale(int index);
  static void IncrementTimeScale(int n) { SetTimeScale(_index + n); }
  // Back to the default index (the stored one only; the time scale is left).
  static void InitStatics() { _index = IndexDefault; }
  // "x1" at the default, "x0.25" below it, "x16" above it, "-" outside the table.
  static std::string GetMagnificationText(int index);

 private:
  static inline int _index = IndexDefault;
};
