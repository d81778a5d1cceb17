/*
 * Limits hits to its rect, and marks the UI hierarchy dirty when enabled or disabled, so that
 * drawing below it is worked out again with or without the clip.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(RectMask2D, "engine.RectMask2D") {}

bool RectMask2D::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}
void RectMask2D::OnEnable() {
  UIBehaviour::OnEnable();
  UISystem::MarkHierarchyDirty();
}
void RectMask2D::OnDisable() {
  UIBehaviour::OnDisable();
  UISystem::MarkHierarchyDirty();
}

}  // namespace engine
