#pragma once
// One item of the carousel test: a button and a label; its size is its
// rectangle's height.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/TWButton.h"

namespace ValsetEngine::UI {

class TouchSliderTestItem : public engine::Behaviour {
  TW_TYPE(TouchSliderTestItem, engine::Behaviour)
 public:
  TouchSliderTestItem() = default;
  TouchSliderTestItem(const TouchSliderTestItem& other)
      : engine::Behaviour(other), ImageButton(other.ImageButton), Text(other.Text) {}

  engine::Ptr<TWButton> ImageButton;
  engine::Ptr<engine::Text> Text;

  engine::RectTransform* RectTransform();
  float Size() { return RectTransform() ? RectTransform()->GetRect().height : 0.0f; }

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Ptr<engine::RectTransform> rect_;
};

}  // namespace ValsetEngine::UI
