#pragma once
// The screen's main content: UI groups and animators that scene sequences
// register. A dialog that opens over the content sends it out (fade to
// transparent, input off, "Out") and sends it back in when it closes.
#include <unordered_map>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/SingletonDontDestroy.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class LayerManager : public SingletonDontDestroy<LayerManager> {
  TW_TYPE(LayerManager, SingletonDontDestroy<LayerManager>)
 public:
  LayerManager() = default;
  LayerManager(const LayerManager& other) : SingletonDontDestroy<LayerManager>(other) {}

  std::vector<engine::Ptr<engine::CanvasGroup>> MainContaintsList;
  std::vector<engine::Ptr<engine::Animator>> MainContentsAnimators;
  // Raised at the start of Out / at the end of In.
  engine::Action OnCnotentOut;
  engine::Action OnCnotentIn;

  // Registers content, creating the manager when there is none.
  static void AddContaints(engine::CanvasGroup* group);
  static void AddContaints(engine::Animator* animator);
  // Removes the first registration; never creates the manager.
  static void RemoveOnDestroy(engine::CanvasGroup* group);
  static void RemoveOnDestroy(engine::Animator* animator);

  // Drops entries whose objects have been destroyed.
  void CheckDisabledObjects();
  // Sets interactable and blocks-raycasts of every group and fades its alpha.
  void Fade(float alpha, bool interactable, float second);
  void In(float second);
  void Out(float second);

 private:
  // The manager's own fade in flight per group: a later fade ends it.
  std::unordered_map<const engine::CanvasGroup*, engine::Tween> fades_;
};
