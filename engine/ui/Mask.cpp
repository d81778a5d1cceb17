#include "engine/ui/Mask.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(Mask, "engine.Mask") { TW_FIELD(showMaskGraphic); }

bool Mask::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}
void Mask::OnEnable() {
  UIBehaviour::OnEnable();
  UISystem::MarkHierarchyDirty();
}
void Mask::OnDisable() {
  UIBehaviour::OnDisable();
  UISystem::MarkHierarchyDirty();
}

}  // namespace engine
