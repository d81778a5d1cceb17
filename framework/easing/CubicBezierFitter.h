#pragma once
// Fits a cubic Bezier strip to sampled points (Schneider's method for fitting
// digitized curves). A tool for making strips; the running game never calls it.
#include <vector>

#include "engine/core/Math.h"

namespace EasingCurve {

class CubicBezierFitter {
 public:
  static constexpr int MAX_DATA_COUNT = 100000;  // the most points one fitted span may hold
  static constexpr float MIN_ERROR = 0.000001f;  // the smallest error bound used

  // The strip: (0, 0), then each segment's second and third control points and end point.
  static std::vector<engine::Vector2> FitCurve(const std::vector<engine::Vector2>& d, float error);

 private:
  using Bezier = std::vector<engine::Vector2>;
  static void FitCubic(const std::vector<engine::Vector2>& d, int first, int last, engine::Vector2 tHat1,
                       engine::Vector2 tHat2, float error, std::vector<engine::Vector2>& result);
  static Bezier GenerateBezier(const std::vector<engine::Vector2>& d, int first, int last,
                               const std::vector<float>& uPrime, engine::Vector2 tHat1, engine::Vector2 tHat2);
  static std::vector<float> Reparameterize(const std::vector<engine::Vector2>& d, int first, int last,
                                           const std::vector<float>& u, const Bezier& bezCurve);
  static float NewtonRaphsonRootFind(const Bezier& Q, engine::Vector2 P, float u);
  static engine::Vector2 BezierII(int degree, const Bezier& V, float t);
  static float B0(float u);
  static float B1(float u);
  static float B2(float u);
  static float B3(float u);
  static engine::Vector2 ComputeLeftTangent(const std::vector<engine::Vector2>& d, int end);
  static engine::Vector2 ComputeRightTangent(const std::vector<engine::Vector2>& d, int end);
  static engine::Vector2 ComputeCenterTangent(const std::vector<engine::Vector2>& d, int center);
  static std::vector<float> ChordLengthParameterize(const std::vector<engine::Vector2>& d, int first, int last);
  static float ComputeMaxError(const std::vector<engine::Vector2>& d, int first, int last, const Bezier& bezCurve,
                               const std::vector<float>& u, int& splitPoint);
  static float V2Dot(engine::Vector2 a, engine::Vector2 b);
};

}  // namespace EasingCurve
