/*
 * Finds the root of a changed layout and rebuilds it. Sizes are gathered from the leaves up, then
 * rects are set from the root down, with the whole width pass done before the height pass, so
 * heights can depend on widths already set. Marking only queues a root with the UISystem;
 * RebuildPending later takes the queue and rebuilds each root. Layout calls may change the tree,
 * so rects are held by Ptr and tested again before use.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled state and always counts.
bool Usable(Component* c) {
  auto* b = dynamic_cast<Behaviour*>(c);
  return !b || b->IsActiveAndEnabled();
}

template <class I>
std::vector<I*> Find(RectTransform* rect) {
  std::vector<I*> out;
  if (!rect || !rect->gameObject()) return out;
  for (auto& c : rect->gameObject()->Components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && Usable(c.get())) out.push_back(i);
  return out;
}

void Calculate(RectTransform* rect, bool horizontal) {
  if (!rect || !rect->gameObject() || !rect->gameObject()->ActiveInHierarchy()) return;
  // Children are measured only below a group; without one their sizes do not feed into this rect.
  if (!Find<ILayoutGroup>(rect).empty()) {
    std::vector<Ptr<RectTransform>> kids;
    for (Transform* c : rect->Children())
      if (auto* r = dynamic_cast<RectTransform*>(c)) kids.emplace_back(r);
    for (auto& k : kids)
      if (k) Calculate(k, horizontal);
  }
  for (ILayoutElement* e : Find<ILayoutElement>(rect)) {
    if (horizontal)
      e->CalculateLayoutInputHorizontal();
    else
      e->CalculateLayoutInputVertical();
  }
}

void Control(RectTransform* rect, bool horizontal) {
  if (!rect || !rect->gameObject() || !rect->gameObject()->ActiveInHierarchy()) return;
  auto controllers = Find<ILayoutController>(rect);
  // The descent ends at a rect without a controller, so a layout further down needs its own mark.
  if (controllers.empty()) return;
  auto run = [&](ILayoutController* c) {
    if (horizontal)
      c->SetLayoutHorizontal();
    else
      c->SetLayoutVertical();
  };
  // Self controllers run first, so groups place children in the size just set.
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) run(c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) run(c);
  std::vector<Ptr<RectTransform>> kids;
  for (Transform* c : rect->Children())
    if (auto* r = dynamic_cast<RectTransform*>(c)) kids.emplace_back(r);
  for (auto& k : kids)
    if (k) Control(k, horizontal);
}

bool HasGroup(RectTransform* rect) { return !Find<ILayoutGroup>(rect).empty(); }

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  if (!rect || !rect->gameObject()) return;
  RectTransform* root = rect;
  // The first parent without a group ends the walk, even if there are groups above it.
  for (auto* p = dynamic_cast<RectTransform*>(rect->Parent()); p && HasGroup(p);
       p = dynamic_cast<RectTransform*>(p->Parent()))
    root = p;
  if (root == rect && Find<ILayoutController>(rect).empty()) return;
  if (auto* ui = UISystem::Find()) ui->QueueLayout(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
  if (!layoutRoot) return;
  Ptr<RectTransform> root(layoutRoot);
  Calculate(root, true);
  if (root) Control(root, true);
  if (root) Calculate(root, false);
  if (root) Control(root, false);
}

void LayoutRebuilder::RebuildPending() {
  auto* ui = UISystem::Find();
  if (!ui) return;
  // A rebuild may queue more (a fitter resizing a parent); a few rounds settle it.
  for (int round = 0; round < 4; ++round) {
    // Roots queued while this batch runs are left for the next round.
    std::vector<Ptr<RectTransform>> roots = ui->TakeQueuedLayouts();
    if (roots.empty()) return;
    for (auto& r : roots)
      if (r) RunGuarded([&] { ForceRebuildLayoutImmediate(r); });
  }
}

}  // namespace engine
