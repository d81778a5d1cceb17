#pragma once
// Vector and colour types of the engine. Single precision throughout.
// Quaternion and Matrix4x4 are only declared here: glm's headers for them are
// a fifth of a translation unit, so code that computes with them includes
// engine/core/QuaternionMatrix.h.
#include <glm/fwd.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
};

// 8-bit colour, as pixels and hex texts carry it.
struct Color32 {
  unsigned char r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// a to b at t; t is not clamped.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// The rect between a and b at t, corner by corner.
constexpr Rect LerpRect(const Rect& a, const Rect& b, float t) {
  const float xMin = LerpUnclamped(a.x, b.x, t), yMin = LerpUnclamped(a.y, b.y, t);
  const float xMax = LerpUnclamped(a.xMax(), b.xMax(), t), yMax = LerpUnclamped(a.yMax(), b.yMax(), t);
  return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace engine
