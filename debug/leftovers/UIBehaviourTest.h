#pragma once
// Logs the name of each UI callback its object receives.
#include "engine/ui/UIBehaviour.h"

class UIBehaviourTest : public engine::UIBehaviour {
  TW_TYPE(UIBehaviourTest, engine::UIBehaviour)
 public:
  void OnRectTransformDimensionsChange() override;
  // The engine raises no such callback; kept for the names the aid knows.
  void OnBeforeTransformParentChanged();
  void OnTransformParentChanged() override;
  // The engine raises no such callback; kept for the names the aid knows.
  void OnDidApplyAnimationProperties();
  void OnCanvasGroupChanged() override;
  void OnCanvasHierarchyChanged() override;
};
