#pragma once
// Draws the mesh of the MeshFilter on its object with its material's colour
// and main texture, triangles in their order (no depth buffer: the mesh is
// painted in the order given).
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  TW_TYPE(MeshRenderer, Renderer)
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;

  Bounds GetBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;
};

}  // namespace engine
