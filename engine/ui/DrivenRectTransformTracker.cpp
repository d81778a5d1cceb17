/*
 * Keeps one record per pair of driver and rect, merging repeated additions, and answers queries by
 * scanning the records.
 */
#include "engine/ui/DrivenRectTransformTracker.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect, DrivenTransformProperties p) {
  if (!rect) return;
  for (auto& r : records_)
    if (r.driver == driver && r.rect.Get() == rect) {
      // Widens the existing record: adding SizeDeltaX and later SizeDeltaY leaves one record
      // holding both.
      r.properties |= p;
      return;
    }
  records_.push_back({driver, Ptr<RectTransform>(rect), p});
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenOn(const RectTransform* rect) const {
  DrivenTransformProperties p = DrivenTransformProperties::None;
  for (auto& r : records_)
    if (r.rect.Get() == rect) p |= r.properties;
  return p;
}

}  // namespace engine
