#pragma once
// Marks a canvas as a receiver of pointer events. A root canvas without one
// receives them too; disabling its raycaster takes a canvas out.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GraphicRaycaster : public UIBehaviour {
  TW_TYPE(GraphicRaycaster, UIBehaviour)
 public:
  GraphicRaycaster() = default;
  GraphicRaycaster(const GraphicRaycaster& other) = default;

  // Graphics seen from behind take no hits.
  bool ignoreReversedGraphics = true;
};

}  // namespace engine
