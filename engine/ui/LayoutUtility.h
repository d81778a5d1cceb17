#pragma once
// Sizes of a rect transform as its layout elements report them: for each
// size, the highest layoutPriority among enabled elements that set it (>= 0)
// wins; among equal priorities the largest value. Unset: min 0, preferred
// the min size, flexible 0.
#include <functional>

namespace engine {

class RectTransform;
class ILayoutElement;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }
  static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                 float defaultValue);
};

}  // namespace engine
