/*
 * Reduces either handle mode to one control point, then evaluates the quadratic curve by nested
 * interpolation.
 */
#include "framework/easing/CurveMaker_.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeInfo.h"

using engine::Vector2;

TW_DEFINE_TYPE(CurveMaker_, "CurveMaker_") {
  TW_FIELD(HandleType);
  TW_FIELD(StartPos);
  TW_FIELD(EndPos);
  TW_FIELD(Handle);
}

namespace {
Vector2 Normalized(Vector2 v) {
  float len = std::sqrt(v.x * v.x + v.y * v.y);
  return len > 0.00001f ? v / len : Vector2(0, 0);
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
}  // namespace

Vector2 CurveMaker_::ControlPoint() const {
  if (HandleType == HandleTypeID::Absolute) return Handle;
  Vector2 chord = EndPos - StartPos;
  // A horizontal chord would divide by zero, so it takes (0, 1) as its normal. From (0, 0) to (4,
  // 0), a Handle of (1, 0.5) gives (2, 1).
  Vector2 normal = chord.y == 0 ? Vector2(0, 1) : Normalized(Vector2(1, -chord.x / chord.y));
  // The ratio handle is measured from the start point.
  return StartPos + chord * Handle.y + normal * Handle.x;
}

Vector2 CurveMaker_::Evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  Vector2 h = ControlPoint();
  return Lerp(Lerp(StartPos, h, t), Lerp(h, EndPos, t), t);
}
