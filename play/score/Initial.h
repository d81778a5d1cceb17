#pragma once
// The defaults of new chart events.

namespace Score::Initial {

inline constexpr int Grid = 0;
inline constexpr float Second = 0.0f;
inline constexpr float Bpm = 120.0f;
inline constexpr int Denominator = 4;
inline constexpr int Molecule = 4;
inline constexpr int StartPos = 0;
inline constexpr int Width = 216;
inline constexpr float Speed = 1.0f;

}  // namespace Score::Initial
