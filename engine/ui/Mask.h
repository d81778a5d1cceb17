#pragma once
// Clips everything below its object to its rect (a rectangle: shaped masks
// clip to the box around the shape). With showMaskGraphic off, the graphic on
// its own object is not drawn but still takes hits.
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
  TW_TYPE(Mask, UIBehaviour)
 public:
  Mask() = default;
  Mask(const Mask& other) = default;

  bool showMaskGraphic = true;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
