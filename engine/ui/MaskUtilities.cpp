/*
 * Walks up the transform tree to find the canvas an element draws with and the number of masks
 * above it. Mask turns that count into its stencil bit.
 */
#include "engine/ui/MaskUtilities.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UISystem.h"

namespace engine {

Transform* MaskUtilities::FindRootSortOverrideCanvas(Transform* start) {
  Canvas* found = nullptr;
  for (Transform* t = start; t; t = t->Parent()) {
    for (auto& c : t->gameObject()->Components()) {
      auto* canvas = dynamic_cast<Canvas*>(c.get());
      if (!canvas || !canvas->IsActiveAndEnabled()) continue;
      found = canvas;
      if (canvas->overrideSorting) return canvas->transform();
    }
  }
  return found ? found->transform() : nullptr;
}

int MaskUtilities::GetStencilDepth(Transform* transform, Transform* stopAfter) {
  int depth = 0;
  // Counting starts at the parent, so a mask does not count itself and the outermost gets 0.
  if (!transform || transform == stopAfter) return depth;
  for (Transform* t = transform->Parent(); t; t = t->Parent()) {
    for (auto& c : t->gameObject()->Components())
      if (auto* m = dynamic_cast<Mask*>(c.get()); m && m->MaskEnabled()) {
        ++depth;
        // Several masks on one object count as one level.
        break;
      }
    // Tested after counting, so masks on stopAfter itself are included.
    if (t == stopAfter) break;
  }
  return depth;
}

void MaskUtilities::NotifyStencilStateChanged(Component*) { UISystem::MarkHierarchyDirty(); }

}  // namespace engine
