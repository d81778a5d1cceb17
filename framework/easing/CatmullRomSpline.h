#pragma once
// A 3D path through control points: cubic Hermite segments with Catmull-Rom
// tangents (one-sided at the two ends). Immutable after construction.
#include <vector>

#include "engine/core/Math.h"

class CatmullRomSpline {
 public:
  explicit CatmullRomSpline(std::vector<engine::Vector3> controlPoints) : _controlPoints(std::move(controlPoints)) {}

  // The point of the whole path at t in [0, 1]; needs at least two points.
  engine::Vector3 GetPoint(float t) const;

  // One Hermite segment from P0 to P1 with tangents T0, T1, and its derivative.
  static engine::Vector3 GetPoint(engine::Vector3 P0, engine::Vector3 P1, engine::Vector3 T0, engine::Vector3 T1,
                                  float t);
  static engine::Vector3 GetTangent(engine::Vector3 P0, engine::Vector3 P1, engine::Vector3 T0, engine::Vector3 T1,
                                    float t);

  const std::vector<engine::Vector3>& ControlPoints() const { return _controlPoints; }

 private:
  std::vector<engine::Vector3> _controlPoints;
};
