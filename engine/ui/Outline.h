#pragma once
// Four shadows: at (+x, +y), (+x, -y), (-x, +y) and (-x, -y) of effectDistance.
#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
  TW_TYPE(Outline, Shadow)
 public:
  Outline() = default;
  Outline(const Outline& other) = default;

  std::vector<Vector2> Offsets() const override;
};

}  // namespace engine
