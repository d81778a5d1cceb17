#pragma once
// Alpha, interactable and raycast settings for everything under its object.
// Groups multiply down the tree unless one ignores its parents.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
  TW_TYPE(CanvasGroup, UIBehaviour)
 public:
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other) = default;

  float Alpha() const { return alpha_; }
  void SetAlpha(float a);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on);
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on);

  // Whether raycasts may hit graphics under it (the blocks-raycasts flag).
  bool IsRaycastLocationValid() const { return blocksRaycasts_; }

  // The alpha that reaches an object from the groups above it (and on it).
  static float InheritedAlpha(const GameObject* go);
  // Whether the groups above an object (and on it) allow interaction.
  static bool GroupsAllowInteraction(const GameObject* go);
  // Whether the groups above an object (and on it) let raycasts through.
  static bool GroupsAllowRaycasts(const GameObject* go);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
