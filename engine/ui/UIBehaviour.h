#pragma once
// Base of UI components: the hooks through which rect transforms, canvases
// and canvas groups tell components on their objects about changes. The
// hooks run only on components that are active and enabled.
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
  TW_TYPE(UIBehaviour, Behaviour)
 public:
  UIBehaviour() = default;
  UIBehaviour(const UIBehaviour& other) = default;

  virtual bool IsActive() const { return IsActiveAndEnabled(); }
  RectTransform* rectTransform() const;

  // Runs hook on each active and enabled UI behaviour of go. The list is
  // taken first and each entry checked again, since a hook may destroy a
  // sibling.
  static void ForEachActive(GameObject* go, const std::function<void(UIBehaviour&)>& hook);

  // The object's rect changed size or pivot.
  virtual void OnRectTransformDimensionsChange() {}
  // The object (or an ancestor) moved to another parent.
  virtual void OnTransformParentChanged() {}
  // A child was added, removed or reordered.
  virtual void OnTransformChildrenChanged() {}
  // The canvas above the object changed (after a parent change).
  virtual void OnCanvasHierarchyChanged() {}
  // A canvas group above the object changed a setting.
  virtual void OnCanvasGroupChanged() {}
};

}  // namespace engine
