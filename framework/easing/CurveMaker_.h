#pragma once
// A designer's quadratic curve from StartPos to EndPos bent by a handle. It
// does nothing at run time; Evaluate is there for authoring tools.
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

class CurveMaker_ : public engine::Behaviour {
  TW_TYPE(CurveMaker_, engine::Behaviour)
 public:
  // Ratio: Handle.y is a fraction along the chord and Handle.x an offset
  // across it; Absolute: Handle is the control point itself.
  TW_NESTED_ENUM(HandleTypeID, Ratio = 0, Absolute = 1)

  HandleTypeID HandleType = HandleTypeID::Ratio;
  engine::Vector2 StartPos{0, 0};
  engine::Vector2 EndPos{0, 0};
  engine::Vector2 Handle{0, 0};

  // The point at t (clamped to [0, 1]).
  engine::Vector2 Evaluate(float t) const;
  // The control point the curve bends towards.
  engine::Vector2 ControlPoint() const;
};
