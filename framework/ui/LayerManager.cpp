/*
 * Keeps the registered content and moves all of it in or out together. In and Out both go through
 * Fade, which first prunes destroyed entries and finished tweens, then handles the groups; the
 * animators are triggered after that. The lists hold content in registration order and do not
 * filter duplicates.
 */
#include "framework/ui/LayerManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/statemachine/AnimatorExtensions.h"

TW_DEFINE_TYPE(LayerManager, "LayerManager") {}

namespace {
template <class T>
void RemoveFirst(std::vector<engine::Ptr<T>>& list, const T* item) {
  // Takes out one entry only, so content registered twice needs two removals. An unknown item
  // changes nothing.
  auto it = std::find_if(list.begin(), list.end(), [item](const engine::Ptr<T>& p) { return p.Get() == item; });
  if (it != list.end()) list.erase(it);
}
template <class T>
void DropDestroyed(std::vector<engine::Ptr<T>>& list) {
  // Walks backwards, so an erase shifts only entries already visited.
  for (size_t i = list.size(); i-- > 0;)
    if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
}
}  // namespace

void LayerManager::AddContaints(engine::CanvasGroup* group) {
  if (LayerManager* m = Ins()) m->MainContaintsList.emplace_back(group);
}

void LayerManager::AddContaints(engine::Animator* animator) {
  if (LayerManager* m = Ins()) m->MainContentsAnimators.emplace_back(animator);
}

void LayerManager::RemoveOnDestroy(engine::CanvasGroup* group) {
  // Asked before Ins, which would create a manager just to remove something from it.
  if (!IsExist()) return;
  RemoveFirst(Ins()->MainContaintsList, group);
}

void LayerManager::RemoveOnDestroy(engine::Animator* animator) {
  if (!IsExist()) return;
  RemoveFirst(Ins()->MainContentsAnimators, animator);
}

// Despite the name, entries go only when their object is destroyed; merely inactive ones stay
// registered.
void LayerManager::CheckDisabledObjects() {
  DropDestroyed(MainContaintsList);
  DropDestroyed(MainContentsAnimators);
  // The map is keyed by raw address, so ended fades are removed instead of piling up under groups
  // that may be gone.
  std::erase_if(fades_, [](auto& f) { return !f.second.IsActive(); });
}

void LayerManager::Fade(float alpha, bool interactable, float second) {
  CheckDisabledObjects();
  // Loops over a copy, so registrations changed by calls made in the loop cannot invalidate the
  // iteration.
  auto groups = MainContaintsList;
  for (auto& g : groups) {
    if (!g) continue;
    g->SetInteractable(interactable);
    g->SetBlocksRaycasts(interactable);
    auto it = fades_.find(g.Get());
    // Ends the earlier fade before starting the next. When In follows Out quickly, two tweens
    // would otherwise pull the same alpha towards 1 and 0.
    if (it != fades_.end()) it->second.Kill();
    fades_[g.Get()] = engine::Tweens::Fade(g.Get(), alpha, second);
  }
}

void LayerManager::In(float second) {
  Fade(1, true, second);
  auto animators = MainContentsAnimators;
  for (auto& a : animators) AnimatorExtensions::In(a.Get());
  if (OnCnotentIn) OnCnotentIn();
}

void LayerManager::Out(float second) {
  // Listeners run before input is switched off and any fade starts, so they still see the content
  // as it was.
  if (OnCnotentOut) OnCnotentOut();
  Fade(0, false, second);
  auto animators = MainContentsAnimators;
  for (auto& a : animators) AnimatorExtensions::Out(a.Get());
}
