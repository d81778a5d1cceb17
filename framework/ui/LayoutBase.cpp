/*
 * Funnels enable, size, parent, canvas and layout-pass events into the virtual UpdateRect, so a
 * derived fitter supplies just the computation. The dimension lock is tested in the size-change
 * handler alone; the other events recompute even while it is held. Enabling and disabling also
 * mark the rect for a rebuild.
 */
#include "framework/ui/LayoutBase.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(LayoutBase, "ValsetEngine.UI.LayoutBase") {}

namespace {
constexpr float kMinChange = 1e-10f;
}

// A lookup that finds nothing is not remembered; the next call tries again.
engine::RectTransform* LayoutBase::rect() {
  if (!m_Rect) m_Rect = rectTransform();
  return m_Rect.Get();
}

float LayoutBase::ScreenWidth() const { return static_cast<float>(engine::Screen::Width()); }
float LayoutBase::ScreenHeight() const { return static_cast<float>(engine::Screen::Height()); }

void LayoutBase::Rebuild() { engine::LayoutRebuilder::MarkLayoutForRebuild(rect()); }

bool LayoutBase::Differs(engine::Vector2 a, engine::Vector2 b) {
  engine::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y >= kMinChange;
}

bool LayoutBase::Differs(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z >= kMinChange;
}

void LayoutBase::OnEnable() {
  engine::UIBehaviour::OnEnable();
  UpdateRect();
  Rebuild();
}

void LayoutBase::OnDisable() {
  Rebuild();
  engine::UIBehaviour::OnDisable();
}

void LayoutBase::OnRectTransformDimensionsChange() {
  engine::UIBehaviour::OnRectTransformDimensionsChange();
  if (!m_DimensionLocked) UpdateRect();
}

void LayoutBase::OnTransformParentChanged() {
  engine::UIBehaviour::OnTransformParentChanged();
  UpdateRect();
}

void LayoutBase::OnCanvasHierarchyChanged() {
  engine::UIBehaviour::OnCanvasHierarchyChanged();
  UpdateRect();
}

void LayoutBase::SetLayoutHorizontal() { UpdateRect(); }
void LayoutBase::SetLayoutVertical() { UpdateRect(); }

}  // namespace ValsetEngine::UI
