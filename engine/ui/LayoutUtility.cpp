/*
 * Reads sizes from the layout elements on one object, with axis 0 for width and any other value
 * for height. Each getter passes a small property reader to GetLayoutProperty, which picks the
 * winning element.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// With priority 0 reporting 50, then priority 1 reporting -1, 30 and 40, the value goes 50, 50,
// 30, 40.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
  if (!rect || !rect->gameObject()) return 0;
  float value = defaultValue;
  int best = INT_MIN;
  for (auto& c : rect->gameObject()->Components()) {
    auto* e = dynamic_cast<const ILayoutElement*>(c.get());
    if (!e) continue;
    if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->IsActiveAndEnabled()) continue;
    int priority = e->LayoutPriority();
    if (priority < best) continue;
    float v = property(*e);
    // An unset size must not raise best, or it would shut out lower priorities that do set one.
    if (v < 0) continue;
    if (priority > best) {
      value = v;
      best = priority;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float pref = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                         : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
  // Preferred never falls below min: min 80 with preferred 50 gives 80.
  return std::max(GetMinSize(rect, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

}  // namespace engine
