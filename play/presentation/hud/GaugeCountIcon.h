#pragma once
// GaugeCountIcon: one icon of the gauge's count row; it only holds its image.
#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Image.h"

class GaugeCountIcon : public engine::Behaviour {
  TW_TYPE(GaugeCountIcon, engine::Behaviour)
 public:
  engine::Ptr<engine::Image> IconImage;

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
