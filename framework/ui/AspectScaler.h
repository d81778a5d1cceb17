#pragma once
// Every frame, fits its rect to its parent at the reference aspect ratio:
// the parent's height (canvas matching height) or width sets the size, the
// reference gives the other side, and the rect shrinks by scale (never
// below 0.01) where it would not fit. The size it computed becomes its
// reference from the next frame on.
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class CanvasScaler;
}

namespace ValsetEngine::UI {

class AspectScaler : public engine::UIBehaviour {
  TW_TYPE(AspectScaler, engine::UIBehaviour)
 public:
  AspectScaler() = default;
  AspectScaler(const AspectScaler& other) : engine::UIBehaviour(other), ReferenceResolution(other.ReferenceResolution) {}

  engine::Vector2 ReferenceResolution{1, 1};

  // The authored values' check: each side at least 1.
  void OnValidate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ptr<engine::RectTransform> rect_;
  engine::Ptr<engine::CanvasScaler> scaler_;
};

}  // namespace ValsetEngine::UI
