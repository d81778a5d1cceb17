/*
 * Holds layout sizes set by hand and asks for a new layout when one of them changes. Setters and
 * reflected fields share the same path: compare, store, then SetDirty, which acts only while the
 * component is active. Enabling, disabling and moving to another parent also ask for a layout.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TW_DEFINE_TYPE(LayoutElement, "engine.LayoutElement") {
  // Registers one float by member pointer, with Set as its setter, so a value loaded by name also
  // marks the layout.
  auto f = [&t](const char* name, float LayoutElement::*m) {
    t.Field<float>(name, [m](const LayoutElement& e) { return e.*m; }, [m](LayoutElement& e, float v) { e.Set(e.*m, v); });
  };
  t.Field<bool>("ignoreLayout", [](const LayoutElement& e) { return e.ignoreLayout_; },
                [](LayoutElement& e, bool v) { e.SetIgnoreLayout(v); });
  f("minWidth", &LayoutElement::minWidth_);
  f("minHeight", &LayoutElement::minHeight_);
  f("preferredWidth", &LayoutElement::preferredWidth_);
  f("preferredHeight", &LayoutElement::preferredHeight_);
  f("flexibleWidth", &LayoutElement::flexibleWidth_);
  f("flexibleHeight", &LayoutElement::flexibleHeight_);
  t.Field<int>("layoutPriority", [](const LayoutElement& e) { return e.layoutPriority_; },
               [](LayoutElement& e, int v) { e.SetLayoutPriority(v); });
}

void LayoutElement::Set(float& field, float v) {
  if (field == v) return;
  field = v;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
  if (v == layoutPriority_) return;
  layoutPriority_ = v;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool on) {
  if (on == ignoreLayout_) return;
  ignoreLayout_ = on;
  SetDirty();
}

void LayoutElement::SetDirty() {
  if (IsActive() && rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnEnable() {
  UIBehaviour::OnEnable();
  SetDirty();
}

// Marks the layout directly because SetDirty does nothing for an inactive component, and the sizes
// given so far must still be dropped.
void LayoutElement::OnDisable() {
  UIBehaviour::OnDisable();
  if (rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnTransformParentChanged() {
  UIBehaviour::OnTransformParentChanged();
  SetDirty();
}

}  // namespace engine
