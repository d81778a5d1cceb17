#pragma once
// Changes the mesh of the graphic on its object after the graphic built it.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class VertexHelper;

class BaseMeshEffect : public UIBehaviour {
  TW_TYPE(BaseMeshEffect, UIBehaviour)
 public:
  BaseMeshEffect() = default;
  BaseMeshEffect(const BaseMeshEffect& other) = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace engine
