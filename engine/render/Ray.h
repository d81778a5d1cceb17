#pragma once
// A half line from an origin along a unit direction.
#include <glm/geometric.hpp>

#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(glm::length(d) > 0 ? glm::normalize(d) : d) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
