#pragma once
// Clips everything below its object to its rect, drawing and hits alike.
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
  TW_TYPE(RectMask2D, UIBehaviour)
 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D& other) = default;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
