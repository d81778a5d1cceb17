#pragma once
// Sizes a label to its text: its preferred width and/or height, never below
// MinSize (the unfitted sides keep their size, raised to MinSize too).
#include "engine/core/Math.h"
#include "engine/core/Ptr.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Text;
}

namespace ValsetEngine::UI {

class TextSizeFitter : public engine::UIBehaviour, public engine::ILayoutSelfController {
  TW_TYPE(TextSizeFitter, engine::UIBehaviour)
 public:
  TextSizeFitter() = default;
  TextSizeFitter(const TextSizeFitter& other)
      : engine::UIBehaviour(other),
        engine::ILayoutSelfController(other),
        MinSize(other.MinSize),
        IsHorizontal(other.IsHorizontal),
        IsVertical(other.IsVertical) {}

  engine::Vector2 MinSize{0, 0};
  bool IsHorizontal = false;
  bool IsVertical = false;

  void Rebuild();
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { Rebuild(); }

 private:
  engine::Ptr<engine::Text> label_;
};

}  // namespace ValsetEngine::UI
