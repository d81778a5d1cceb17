/*
 * Makes a graphic act as a stencil mask for what lies under it. GetModifiedMaterial derives two
 * materials from the base: one draws the graphic and marks the stencil, the other, set as the pop
 * material, takes the mark away afterwards. Both are held until Release. Enabling and disabling
 * mark the material dirty, so the graphic asks for it again.
 */
#include "framework/ui/UguiUnionMask.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/StencilMaterial.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(UguiUnionMask, "ValsetEngine.UI.UguiUnionMask") { TW_FIELD(m_TargetRenderer); }

using engine::CompareFunction;
using engine::StencilMaterial;
using engine::StencilOp;

UguiUnionMask::~UguiUnionMask() = default;

engine::Graphic* UguiUnionMask::graphic() {
  if (!m_Graphic) m_Graphic = GetComponent<engine::Graphic>();
  return m_Graphic.Get();
}

bool UguiUnionMask::MaskEnabled() { return IsActive() && graphic() != nullptr; }

// While disabled, every point passes, so the mask blocks no input. While enabled, only the
// rectangle counts, not the graphic's shape.
bool UguiUnionMask::IsRaycastLocationValid(engine::Vector2 sp, const engine::Camera* cam) const {
  if (!IsActiveAndEnabled()) return true;
  return engine::RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}

std::shared_ptr<engine::Material> UguiUnionMask::GetModifiedMaterial(std::shared_ptr<engine::Material> base) {
  if (!MaskEnabled()) return base;
  engine::Transform* root = engine::MaskUtilities::FindRootSortOverrideCanvas(transform());
  int d = engine::MaskUtilities::GetStencilDepth(transform(), root);
  // Each depth takes one bit of an eight-bit stencil, and depth 7 uses the last, 1 << 7 = 128.
  // Deeper masks draw with the plain base material.
  if (d >= 8) {
    engine::Log::Warning("Attempting to use a stencil mask with depth > 8 (" + gameObject()->Name() + ")");
    return base;
  }
  int b = 1 << d;
  engine::Graphic* target = m_TargetRenderer.Get();
  int targetDepth = target ? engine::MaskUtilities::GetStencilDepth(target->transform(), root) : 0;
  // The graphic is asked each drawn frame; the depths are told when they change.
  if (logged_ != std::tuple{d, b, targetDepth}) {
    engine::Log::Info(std::to_string(d) + ", " + std::to_string(b) + ", " + std::to_string(targetDepth));
    logged_ = {d, b, targetDepth};
  }
  std::shared_ptr<engine::Material> mask, unmask;
  engine::Graphic* g = graphic();
  if (d == 0) {
    // The target's depth enters as a count of masks.
    int D = targetDepth;
    // An outermost mask has no parent to test, hence Always. A target depth of 2 gives reference
    // 3, read mask 1 and write mask 3.
    mask = StencilMaterial::Add(base, (D - 1) | D, StencilOp::Replace, CompareFunction::Always,
                                engine::ColorWriteMask::All, D - 1, (D - 1) | D);
    // Zero clears the bits the mask wrote, and writing no colour leaves the picture as it is.
    unmask = StencilMaterial::Add(base, (D - 1) | D, StencilOp::Zero, CompareFunction::Always,
                                  engine::ColorWriteMask::None, D - 1, (D - 1) | D);
  } else {
    // Equal passes only where all parent bits are set. At d = 1, b is 2: where bit 0 is set, the
    // value becomes 3.
    mask = StencilMaterial::Add(base, (b - 1) | b, StencilOp::Replace, CompareFunction::Equal,
                                engine::ColorWriteMask::All, b - 1, (b - 1) | b);
    g->SetHasPopInstruction(true);
    // The reference lacks this mask's own bit: at d = 1 it writes 1 over 3, so the parent's mark
    // survives.
    unmask = StencilMaterial::Add(base, b - 1, StencilOp::Replace, CompareFunction::Equal,
                                  engine::ColorWriteMask::None, b - 1, (b - 1) | b);
  }
  // Must come before the members are assigned, since it removes whatever pair they hold.
  Release();
  m_MaskMaterial = mask;
  m_UnmaskMaterial = unmask;
  g->SetPopMaterialCount(1);
  g->SetPopMaterial(m_UnmaskMaterial, 0);
  return m_MaskMaterial;
}

void UguiUnionMask::Release() {
  StencilMaterial::Remove(m_MaskMaterial);
  StencilMaterial::Remove(m_UnmaskMaterial);
  // Emptied so that a second Release doesn't remove the same material twice.
  m_MaskMaterial.reset();
  m_UnmaskMaterial.reset();
}

void UguiUnionMask::OnEnable() {
  engine::UIBehaviour::OnEnable();
  if (engine::Graphic* g = graphic()) {
    g->SetHasPopInstruction(true);
    g->SetMaterialDirty();
  }
  // Masking changes the stencil depth of the objects below, so they are told to work it out again.
  engine::MaskUtilities::NotifyStencilStateChanged(this);
}

void UguiUnionMask::OnDisable() {
  engine::UIBehaviour::OnDisable();
  if (engine::Graphic* g = graphic()) {
    g->SetMaterialDirty();
    g->SetHasPopInstruction(false);
    // The graphic drops its pop material before Release removes it.
    g->SetPopMaterialCount(0);
  }
  Release();
  engine::MaskUtilities::NotifyStencilStateChanged(this);
}

void UguiUnionMask::OnCloned(const engine::CloneMap& map) {
  engine::UIBehaviour::OnCloned(map);
  // The copied reference is passed through the clone map, so a target cloned along with the mask
  // is followed to its copy.
  engine::Retarget(m_TargetRenderer, map);
}

}  // namespace ValsetEngine::UI
