#pragma once
// A component that narrows where raycasts may hit graphics on its object
// and below it.
#include "engine/core/Math.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
