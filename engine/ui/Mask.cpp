/*
 * Turns the material of the graphic on its object into a pair: one that writes this mask's stencil
 * bit and one that takes it away after the children. Nesting depth picks the bit, so each level
 * tests the bits of the masks above it and adds its own. Enabling and disabling switch the
 * graphic's pop instruction and mark the hierarchy dirty, since depths below change.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaskUtilities.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/StencilMaterial.h"
#include "engine/ui/UISystem.h"

namespace engine {

TW_DEFINE_TYPE(Mask, "engine.Mask") { TW_FIELD(showMaskGraphic); }

Graphic* Mask::graphic() const { return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr; }

bool Mask::MaskEnabled() const { return IsActive() && graphic() != nullptr; }

// Hits are tested against the rect alone, not the graphic's alpha.
bool Mask::IsRaycastLocationValid(Vector2 sp, const Camera* cam) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), sp, cam);
}

std::shared_ptr<Material> Mask::GetModifiedMaterial(std::shared_ptr<Material> base) {
  if (!MaskEnabled()) return base;
  Transform* root = MaskUtilities::FindRootSortOverrideCanvas(transform());
  int depth = MaskUtilities::GetStencilDepth(transform(), root);
  // Depths 0 to 7 map to the eight stencil bits, the last being 1 << 7 = 128; deeper masks keep
  // the base material and do not clip.
  if (depth >= 8) {
    Log::Warning("Attempting to use a stencil mask with depth > 8 (" + gameObject()->Name() + ")");
    return base;
  }
  int bit = 1 << depth;
  int colour = showMaskGraphic ? ColorWriteMask::All : ColorWriteMask::None;
  std::shared_ptr<Material> mask, unmask;
  // The outermost mask has nothing above it to test, so it writes 1 unconditionally and zeroes it
  // afterwards.
  if (bit == 1) {
    mask = StencilMaterial::Add(base, 1, StencilOp::Replace, CompareFunction::Always, colour);
    unmask = StencilMaterial::Add(base, 1, StencilOp::Zero, CompareFunction::Always, ColorWriteMask::None);
  } else {
    // At depth 2, bit is 4: where the low bits equal 3 the mask writes 7, and the unmask later
    // writes 3 back, leaving the outer masks intact.
    mask = StencilMaterial::Add(base, bit | (bit - 1), StencilOp::Replace, CompareFunction::Equal, colour, bit - 1,
                                bit | (bit - 1));
    unmask = StencilMaterial::Add(base, bit - 1, StencilOp::Replace, CompareFunction::Equal, ColorWriteMask::None,
                                  bit - 1, bit | (bit - 1));
  }
  // Hands back the pair from the previous call before the fields are overwritten.
  Release();
  maskMaterial_ = mask;
  unmaskMaterial_ = unmask;
  Graphic* g = graphic();
  g->SetPopMaterialCount(1);
  g->SetPopMaterial(unmaskMaterial_, 0);
  return maskMaterial_;
}

void Mask::Release() {
  StencilMaterial::Remove(maskMaterial_);
  StencilMaterial::Remove(unmaskMaterial_);
  maskMaterial_.reset();
  unmaskMaterial_.reset();
}

void Mask::OnEnable() {
  UIBehaviour::OnEnable();
  if (Graphic* g = graphic()) g->SetHasPopInstruction(true);
  MaskUtilities::NotifyStencilStateChanged(this);
}

void Mask::OnDisable() {
  UIBehaviour::OnDisable();
  if (Graphic* g = graphic()) {
    g->SetHasPopInstruction(false);
    g->SetPopMaterialCount(0);
  }
  Release();
  MaskUtilities::NotifyStencilStateChanged(this);
}

}  // namespace engine
