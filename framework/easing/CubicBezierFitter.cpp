/*
 * Turns samples into a chain of cubic segments by recursive subdivision. A span gets parameters
 * from its chord lengths, a least-squares cubic with fixed end tangents, and a measurement of its
 * worst miss; a span that misses by too much is split at that sample and both parts are fitted in
 * turn. Segments are appended to one shared result from left to right, each without its start
 * point, because the previous segment's end already supplies it.
 */
#include "framework/easing/CubicBezierFitter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace EasingCurve {

using engine::Vector2;

namespace {

float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
float SqrDistance(Vector2 a, Vector2 b) {
  Vector2 v = a - b;
  return v.x * v.x + v.y * v.y;
}
// The unit vector; (0, 0) for a vector too short to have a direction.
Vector2 Normalized(Vector2 v) {
  // The threshold avoids dividing by a zero or tiny length, so coinciding samples give a zero
  // tangent instead of NaN.
  float len = Length(v);
  return len > 0.00001f ? v / len : Vector2(0, 0);
}

const Vector2& At(const std::vector<Vector2>& d, int i) { return d.at(static_cast<size_t>(i)); }

}  // namespace

// Needs at least two samples; with fewer, the tangent lookup throws out_of_range through at(). The
// strip begins at (0, 0) whatever d[0] is, while the fit itself starts from d[0].
std::vector<Vector2> CubicBezierFitter::FitCurve(const std::vector<Vector2>& d, float error) {
  const int n = static_cast<int>(d.size());
  Vector2 tHat1 = ComputeLeftTangent(d, 0);
  Vector2 tHat2 = ComputeRightTangent(d, n - 1);
  std::vector<Vector2> result;
  result.emplace_back(0, 0);
  FitCubic(d, 0, n - 1, tHat1, tHat2, error, result);
  return result;
}

// Both tangents point into the span: tHat1 forwards from first, tHat2 backwards from last. That is
// why control points are always found by adding a positive multiple of them.
void CubicBezierFitter::FitCubic(const std::vector<Vector2>& d, int first, int last, Vector2 tHat1, Vector2 tHat2,
                                 float error, std::vector<Vector2>& result) {
  const int maxIterations = 4;
  const int nPts = last - first + 1;
  // Two samples leave nothing to fit, so the handles are a third of the chord long, and the
  // recursion ends here at the latest. From (0, 0) to (3, 0) with tangents along the chord, this
  // appends (1, 0), (2, 0) and (3, 0).
  if (nPts == 2) {
    float dist = Distance(At(d, first), At(d, last)) / 3.0f;
    result.push_back(At(d, first) + tHat1 * dist);
    result.push_back(At(d, last) + tHat2 * dist);
    result.push_back(At(d, last));
    return;
  }
  if (nPts > MAX_DATA_COUNT) throw std::out_of_range("CubicBezierFitter: a span holds more points than MAX_DATA_COUNT");

  // The acceptance test is strict, so a bound of 0 could never be met, even by an exact fit.
  error = std::max(error, MIN_ERROR);
  float iterationError = error * error;
  std::vector<float> u = ChordLengthParameterize(d, first, last);
  Bezier bezCurve = GenerateBezier(d, first, last, u, tHat1, tHat2);
  int splitPoint = 0;
  float maxError = ComputeMaxError(d, first, last, bezCurve, u, splitPoint);
  if (maxError < error) {
    result.insert(result.end(), bezCurve.begin() + 1, bezCurve.end());
    return;
  }
  if (maxError < iterationError) {
    for (int i = 0; i < maxIterations; ++i) {
      // Each round moves the parameters towards the nearest points of the current curve, then
      // refits and measures again. The measurement also updates splitPoint, so a later split uses
      // the latest curve.
      std::vector<float> uPrime = Reparameterize(d, first, last, u, bezCurve);
      bezCurve = GenerateBezier(d, first, last, uPrime, tHat1, tHat2);
      maxError = ComputeMaxError(d, first, last, bezCurve, uPrime, splitPoint);
      if (maxError < error) {
        result.insert(result.end(), bezCurve.begin() + 1, bezCurve.end());
        return;
      }
      u = std::move(uPrime);
    }
  }
  // Both halves share the split sample and one tangent line, which keeps the join smooth. The
  // centre tangent points back towards earlier samples, so it serves the left half as it is and
  // the right half negated. The left half must go first to keep the strip in order.
  Vector2 tHatCenter = ComputeCenterTangent(d, splitPoint);
  FitCubic(d, first, splitPoint, tHat1, tHatCenter, error, result);
  FitCubic(d, splitPoint, last, -tHatCenter, tHat2, error, result);
}

// Only the two handle lengths are unknown, since the ends and tangent directions are fixed. They
// come from the 2x2 normal equations of the least-squares problem, solved by Cramer's rule.
CubicBezierFitter::Bezier CubicBezierFitter::GenerateBezier(const std::vector<Vector2>& d, int first, int last,
                                                            const std::vector<float>& uPrime, Vector2 tHat1,
                                                            Vector2 tHat2) {
  const int nPts = last - first + 1;
  std::vector<Vector2> a0(static_cast<size_t>(nPts)), a1(static_cast<size_t>(nPts));
  for (int i = 0; i < nPts; ++i) {
    a0[static_cast<size_t>(i)] = tHat1 * B1(uPrime[static_cast<size_t>(i)]);
    a1[static_cast<size_t>(i)] = tHat2 * B2(uPrime[static_cast<size_t>(i)]);
  }
  float c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
  Vector2 pFirst = At(d, first), pLast = At(d, last);
  for (int i = 0; i < nPts; ++i) {
    float u = uPrime[static_cast<size_t>(i)];
    Vector2 ai0 = a0[static_cast<size_t>(i)], ai1 = a1[static_cast<size_t>(i)];
    c00 += V2Dot(ai0, ai0);
    c01 += V2Dot(ai0, ai1);
    c11 += V2Dot(ai1, ai1);
    // What remains of the sample after removing the curve whose inner control points sit on the
    // ends; the handles have to account for this rest.
    Vector2 tmp = At(d, first + i) - (pFirst * B0(u) + pFirst * B1(u) + pLast * B2(u) + pLast * B3(u));
    x0 += V2Dot(ai0, tmp);
    x1 += V2Dot(ai1, tmp);
  }
  float c10 = c01;
  float detC0C1 = c00 * c11 - c10 * c01;
  float detC0X = c00 * x1 - c10 * x0;
  float detXC1 = x0 * c11 - x1 * c01;
  float alphaL = detC0C1 == 0 ? 0.0f : detXC1 / detC0C1;
  float alphaR = detC0C1 == 0 ? 0.0f : detC0X / detC0C1;

  float segLength = Distance(pFirst, pLast);
  float epsilon = 0.000001f * segLength;
  // A tiny or negative length would put a control point on its end or behind it, so both handles
  // fall back to a third of the chord. The limit scales with the chord, so the size of the data
  // doesn't matter.
  if (alphaL < epsilon || alphaR < epsilon) {
    float dist = segLength / 3.0f;
    return {pFirst, pFirst + tHat1 * dist, pLast + tHat2 * dist, pLast};
  }
  return {pFirst, pFirst + tHat1 * alphaL, pLast + tHat2 * alphaR, pLast};
}

std::vector<float> CubicBezierFitter::Reparameterize(const std::vector<Vector2>& d, int first, int last,
                                                     const std::vector<float>& u, const Bezier& bezCurve) {
  const int nPts = last - first + 1;
  std::vector<float> uPrime(static_cast<size_t>(nPts));
  for (int i = first; i <= last; ++i)
    uPrime[static_cast<size_t>(i - first)] = NewtonRaphsonRootFind(bezCurve, At(d, i), u[static_cast<size_t>(i - first)]);
  return uPrime;
}

// One Newton step on (Q(u) - P) · Q'(u), which is zero where the curve is nearest to P. If Q(u)
// runs evenly from 0 to 3 and P is 1.5, u = 0.4 becomes 0.4 + 0.9 / 9 = 0.5.
float CubicBezierFitter::NewtonRaphsonRootFind(const Bezier& Q, Vector2 P, float u) {
  Bezier Q1(3), Q2(2);
  Vector2 qU = BezierII(3, Q, u);
  for (int i = 0; i <= 2; ++i) Q1[static_cast<size_t>(i)] = (Q[static_cast<size_t>(i + 1)] - Q[static_cast<size_t>(i)]) * 3.0f;
  for (int i = 0; i <= 1; ++i) Q2[static_cast<size_t>(i)] = (Q1[static_cast<size_t>(i + 1)] - Q1[static_cast<size_t>(i)]) * 2.0f;
  Vector2 q1U = BezierII(2, Q1, u);
  Vector2 q2U = BezierII(1, Q2, u);
  float numerator = (qU.x - P.x) * q1U.x + (qU.y - P.y) * q1U.y;
  float denominator = q1U.x * q1U.x + q1U.y * q1U.y + (qU.x - P.x) * q2U.x + (qU.y - P.y) * q2U.y;
  if (denominator == 0.0f) return u;
  return u - numerator / denominator;
}

// De Casteljau's repeated interpolation, also used for the derivative curves of degree 2 and 1.
// Working in place is possible because entry j reads j + 1 before that entry is overwritten.
Vector2 CubicBezierFitter::BezierII(int degree, const Bezier& V, float t) {
  std::vector<Vector2> vTemp(V.begin(), V.begin() + degree + 1);
  for (int i = 1; i <= degree; ++i)
    for (int j = 0; j <= degree - i; ++j)
      vTemp[static_cast<size_t>(j)] = vTemp[static_cast<size_t>(j)] * (1.0f - t) + vTemp[static_cast<size_t>(j + 1)] * t;
  return vTemp[0];
}

// B0 to B3 are the cubic Bernstein weights, which add up to 1; at u = 0.5 they are 0.125, 0.375,
// 0.375 and 0.125.
float CubicBezierFitter::B0(float u) {
  float tmp = 1.0f - u;
  return tmp * tmp * tmp;
}
float CubicBezierFitter::B1(float u) {
  float tmp = 1.0f - u;
  return 3 * u * (tmp * tmp);
}
float CubicBezierFitter::B2(float u) {
  float tmp = 1.0f - u;
  return 3 * u * u * tmp;
}
float CubicBezierFitter::B3(float u) { return u * u * u; }

Vector2 CubicBezierFitter::ComputeLeftTangent(const std::vector<Vector2>& d, int end) {
  return Normalized(At(d, end + 1) - At(d, end));
}

Vector2 CubicBezierFitter::ComputeRightTangent(const std::vector<Vector2>& d, int end) {
  return Normalized(At(d, end - 1) - At(d, end));
}

// Half the step from the next sample to the previous one; the centre sample itself cancels out.
// Needs a neighbour on both sides.
Vector2 CubicBezierFitter::ComputeCenterTangent(const std::vector<Vector2>& d, int center) {
  Vector2 v1 = At(d, center - 1) - At(d, center);
  Vector2 v2 = At(d, center) - At(d, center + 1);
  return Normalized((v1 + v2) / 2.0f);
}

std::vector<float> CubicBezierFitter::ChordLengthParameterize(const std::vector<Vector2>& d, int first, int last) {
  std::vector<float> u(static_cast<size_t>(last - first + 1));
  u[0] = 0;
  for (int i = first + 1; i <= last; ++i)
    u[static_cast<size_t>(i - first)] = u[static_cast<size_t>(i - first - 1)] + Distance(At(d, i), At(d, i - 1));
  float total = u[static_cast<size_t>(last - first)];
  for (int i = first + 1; i <= last; ++i) u[static_cast<size_t>(i - first)] /= total;
  return u;
}

// Returns a squared distance. The end samples are skipped because the curve passes through them.
float CubicBezierFitter::ComputeMaxError(const std::vector<Vector2>& d, int first, int last, const Bezier& bezCurve,
                                         const std::vector<float>& u, int& splitPoint) {
  splitPoint = (last - first + 1) / 2;
  float maxDist = 0;
  for (int i = first + 1; i < last; ++i) {
    Vector2 p = BezierII(3, bezCurve, u[static_cast<size_t>(i - first)]);
    float dist = SqrDistance(p, At(d, i));
    // Ties go to the later sample, and a distance of 0 still sets an interior split index.
    if (dist >= maxDist) {
      maxDist = dist;
      splitPoint = i;
    }
  }
  return maxDist;
}

float CubicBezierFitter::V2Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace EasingCurve
