#pragma once
// An infinite plane: points p with dot(normal, p) + distance = 0.
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"

namespace engine {

struct Plane {
  Vector3 normal{0, 0, 1};
  float distance = 0;
  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint) : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}
  Plane(Vector3 inNormal, float d) : normal(glm::normalize(inNormal)), distance(d) {}

  float GetDistanceToPoint(Vector3 p) const { return glm::dot(normal, p) + distance; }
  bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0; }
  // Where the ray meets the plane: true with the distance along the ray when
  // it meets it in front of the origin. A parallel ray gives false and 0; a
  // plane behind the origin gives false and the negative distance.
  bool Raycast(const Ray& ray, float& enter) const {
    float vdot = glm::dot(ray.direction, normal);
    float ndot = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(vdot) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0;
  }
};

}  // namespace engine
