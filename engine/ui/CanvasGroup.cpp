/*
 * Holds group settings and works out what reaches an object by walking from it up to the top of
 * the tree. Enabled groups on the way multiply their alpha or combine their flags; one that
 * ignores its parents still counts itself but shuts out those after it. Setters skip unchanged
 * values. A new alpha only marks the hierarchy dirty, while the other settings, enabling and
 * disabling also notify the behaviours below.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(CanvasGroup, "engine.CanvasGroup") {
  t.Field<float>("alpha", [](const CanvasGroup& g) { return g.alpha_; }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
  t.Field<bool>("interactable", [](const CanvasGroup& g) { return g.interactable_; },
                [](CanvasGroup& g, bool v) { g.SetInteractable(v); });
  t.Field<bool>("blocksRaycasts", [](const CanvasGroup& g) { return g.blocksRaycasts_; },
                [](CanvasGroup& g, bool v) { g.SetBlocksRaycasts(v); });
  t.Field<bool>("ignoreParentGroups", [](const CanvasGroup& g) { return g.ignoreParentGroups_; },
                [](CanvasGroup& g, bool v) { g.SetIgnoreParentGroups(v); });
  t.Property("alpha", [](const CanvasGroup& g) { return g.alpha_; }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

void CanvasGroup::SetAlpha(float a) {
  // Clamped before the comparison, so setting 1.5 on a group at 1 counts as no change.
  a = std::clamp(a, 0.0f, 1.0f);
  if (a == alpha_) return;
  alpha_ = a;
  UISystem::MarkHierarchyDirty();
}

void CanvasGroup::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
  if (on == blocksRaycasts_) return;
  blocksRaycasts_ = on;
  Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
  if (on == ignoreParentGroups_) return;
  ignoreParentGroups_ = on;
  Changed();
}

namespace {
void NotifyGroupChanged(GameObject* go) {
  UIBehaviour::ForEachActive(go, [](UIBehaviour& u) { u.OnCanvasGroupChanged(); });
  // An inactive child is skipped together with everything under it.
  for (GameObject* child : go->ChildObjects())
    if (child->ActiveSelf()) NotifyGroupChanged(child);
}
}  // namespace

void CanvasGroup::Changed() {
  UISystem::MarkHierarchyDirty();
  if (gameObject() && gameObject()->ActiveInHierarchy()) NotifyGroupChanged(gameObject());
}

void CanvasGroup::OnEnable() {
  UIBehaviour::OnEnable();
  Changed();
}

void CanvasGroup::OnDisable() {
  UIBehaviour::OnDisable();
  Changed();
}

namespace {
// Visits enabled groups from the object upwards. When f returns false the walk ends there and
// gives false; a null object visits nothing.
template <class F>
bool Walk(const GameObject* go, F&& f) {
  for (const GameObject* g = go; g; g = g->ParentObject())
    for (auto& c : g->Components())
      if (auto* cg = dynamic_cast<const CanvasGroup*>(c.get()); cg && cg->IsActiveAndEnabled())
        if (!f(*cg)) return false;
  return true;
}
}  // namespace

float CanvasGroup::InheritedAlpha(const GameObject* go) {
  float a = 1.0f;
  bool stop = false;
  Walk(go, [&](const CanvasGroup& g) {
    // After a stop the walk still runs to the top but counts nothing more. Two nested groups at
    // 0.5 give 0.25, or 0.5 when the inner one ignores its parents.
    if (stop) return true;
    a *= g.Alpha();
    if (g.IgnoreParentGroups()) stop = true;
    return true;
  });
  return a;
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject* go) {
  bool stop = false, ok = true;
  Walk(go, [&](const CanvasGroup& g) {
    if (stop) return true;
    if (!g.Interactable()) ok = false;
    if (g.IgnoreParentGroups()) stop = true;
    // The first group that forbids interaction settles the answer and ends the walk.
    return ok;
  });
  return ok;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject* go) {
  bool stop = false, ok = true;
  Walk(go, [&](const CanvasGroup& g) {
    if (stop) return true;
    if (!g.BlocksRaycasts()) ok = false;
    if (g.IgnoreParentGroups()) stop = true;
    return ok;
  });
  return ok;
}

}  // namespace engine
