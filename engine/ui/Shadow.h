#pragma once
// Draws the graphic again behind itself in effectColor, moved by
// effectDistance (canvas units).
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

class Shadow : public BaseMeshEffect {
  TW_TYPE(Shadow, BaseMeshEffect)
 public:
  Shadow() = default;
  Shadow(const Shadow& other) = default;

  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  // Multiply the effect's alpha by the graphic's.
  bool useGraphicAlpha = true;

  // Where the copies go.
  virtual std::vector<Vector2> Offsets() const { return {effectDistance}; }
  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine
