#pragma once
// A panel on a screen-space canvas that a mouse swipe throws to a canvas
// edge: far enough right or left puts it at the right or left edge, up or
// down at the top or bottom. The panel's pivot sits at its lower-left corner.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace engine {
class RectTransform;
}

class SwipePivotControl : public engine::Behaviour {
  TW_TYPE_INLINE(SwipePivotControl, "SwipePivotControl", engine::Behaviour)
 public:
  // 0.35 of the shorter screen side, in pixels.
  static float DragThreshold();
  // The world position at which the panel's right and top sides meet the canvas's.
  engine::Vector2 RectLimit() const;
  bool IsDrug() const { return _isDrug; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool IsTarget() const;
  void Drag();
  engine::RectTransform* Canvas() const;

  engine::RectTransform* _rectTransform = nullptr;
  engine::Vector2 _lastPivotPos{0, 0};
  bool _isDrug = false;
};
