#pragma once
// Clips everything below its object to the shape of the graphic on its
// object: the graphic writes the stencil where it draws (its sprite's alpha,
// not just its box), what lies below draws only there, and after the
// children the graphic clears its stencil again. With showMaskGraphic off
// the graphic writes the stencil without showing; it still takes hits.
// Masks nest up to 8 deep. Devices without a stencil clip to the box.
#include <memory>

#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/IMaterialModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;
class Material;

class Mask : public UIBehaviour, public ICanvasRaycastFilter, public IMaterialModifier {
  TW_TYPE(Mask, UIBehaviour)
 public:
  Mask() = default;
  Mask(const Mask& other) : UIBehaviour(other), showMaskGraphic(other.showMaskGraphic) {}

  bool showMaskGraphic = true;

  // Active, with a graphic on its object to mask by.
  bool MaskEnabled() const;
  Graphic* graphic() const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
  std::shared_ptr<Material> GetModifiedMaterial(std::shared_ptr<Material> baseMaterial) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Release();
  std::shared_ptr<Material> maskMaterial_;
  std::shared_ptr<Material> unmaskMaterial_;
};

}  // namespace engine
