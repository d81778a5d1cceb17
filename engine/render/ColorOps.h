#pragma once
// Arithmetic on colours, and the 8-bit conversion every drawing path uses.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

constexpr Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color operator*(const Color& a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
constexpr Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
constexpr Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// Unclamped linear blend.
constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

// clamp(c, 0, 1) * 255 to the nearest integer, halves to the even neighbour.
inline unsigned char ToByte(float c) {
  float v = std::clamp(c, 0.0f, 1.0f) * 255.0f;
  return static_cast<unsigned char>(std::nearbyint(v));
}
inline Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
inline Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// "#rrggbb" or "#rrggbbaa" (also without '#'); false when it is neither.
bool ParseHexColor(const char* text, std::size_t length, Color& out);

}  // namespace engine
