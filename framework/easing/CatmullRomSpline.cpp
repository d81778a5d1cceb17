/*
 * Maps t over the whole path to one segment and a local fraction, then evaluates that segment's
 * Hermite cubic with tangents taken from the neighbouring control points.
 */
#include "framework/easing/CatmullRomSpline.h"

#include <algorithm>
#include <cmath>
#include <limits>

using engine::Vector3;

namespace {
// Approximate equality with zero, as the engine's float comparison defines it.
bool ApproximatelyZero(float f) {
  return std::fabs(f) < std::max(0.000001f * std::fabs(f), std::numeric_limits<float>::denorm_min() * 8);
}
}  // namespace

Vector3 CatmullRomSpline::GetPoint(float t) const {
  const int n = static_cast<int>(_controlPoints.size());
  auto P = [&](int i) -> const Vector3& { return _controlPoints.at(static_cast<size_t>(i)); };
  // Each segment gets an equal share of t whatever its length: with 4 points, t = 0.5 gives x =
  // 1.5, halfway from point 1 to point 2.
  float x = static_cast<float>(n - 1) * t;
  int i = static_cast<int>(std::floor(x));
  float f = x - static_cast<float>(i);
  // At t = 1 the index lands on the last point, which starts no segment, so the end of the
  // previous segment is used. A t outside [0, 1] can reach an index that at() rejects by throwing.
  if (ApproximatelyZero(f) && i >= n - 1) {
    i = n - 2;
    f = 1;
  }
  Vector3 p0 = P(i);
  Vector3 p1 = P(i + 1);
  Vector3 t0 = i < 1 ? P(i + 1) - P(i) : (P(i + 1) - P(i - 1)) / 2.0f;
  Vector3 t1 = i < n - 2 ? (P(i + 2) - P(i)) / 2.0f : P(i + 1) - P(i);
  return GetPoint(p0, p1, t0, t1, f);
}

Vector3 CatmullRomSpline::GetPoint(Vector3 P0, Vector3 P1, Vector3 T0, Vector3 T1, float t) {
  return P0 + T0 * t + (3.0f * (P1 - P0) - 2.0f * T0 - T1) * (t * t) + (2.0f * (P0 - P1) + T0 + T1) * (t * t * t);
}

Vector3 CatmullRomSpline::GetTangent(Vector3 P0, Vector3 P1, Vector3 T0, Vector3 T1, float t) {
  return T0 + (6.0f * (P1 - P0) - 4.0f * T0 - 2.0f * T1) * t + (6.0f * (P0 - P1) + 3.0f * T0 + 3.0f * T1) * (t * t);
}
