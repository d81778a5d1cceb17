/*
 * Supplies the shadow offsets, one per sign combination of effectDistance, computed afresh on each
 * call.
 */
#include "engine/ui/Outline.h"

#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Outline, "engine.Outline") {}

std::vector<Vector2> Outline::Offsets() const {
  Vector2 d = effectDistance;
  return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
}

}  // namespace engine
