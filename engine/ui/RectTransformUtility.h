#pragma once
// Between screen points and rect transforms. The camera is the canvas's event
// camera; none for an overlay canvas, whose world space is screen pixels.
#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // Where the screen point meets the rect's plane, in its local space; false
  // when the view runs along the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
  // The screen-space box around the rect's corners.
  static Rect ScreenRect(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
