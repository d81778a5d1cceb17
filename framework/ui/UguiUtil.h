#pragma once
// UI raycasts at a screen point and sums of visible rect sizes. Raycasts
// share one hit list and one pointer event: a caller that keeps the list
// across another raycast sees it overwritten.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class UguiUtil {
 public:
  static const std::vector<engine::RaycastResult>& Raycast(float x, float y);
  static const std::vector<engine::RaycastResult>& MouseRaycast();
  // Something is hit at p and the first hit's full path contains the name of
  // rect's object.
  static bool IsTarget(engine::RectTransform* rect, engine::Vector2 p);
  static bool ContainObject(const std::vector<engine::RaycastResult>& list, engine::GameObject* obj);
  static float GetActiveWidth(const std::vector<engine::RectTransform*>& rects);
  static float GetActiveHeight(const std::vector<engine::RectTransform*>& rects);

 private:
  static std::vector<engine::RaycastResult>& Results();
  static engine::PointerEventData& LastPointerEvent();
};
