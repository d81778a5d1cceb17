#pragma once
// Holds the mesh that the MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mesh;

class MeshFilter : public Component {
  TW_TYPE(MeshFilter, Component)
 public:
  MeshFilter() = default;
  MeshFilter(const MeshFilter& other) = default;

  std::shared_ptr<Mesh> mesh;
  // The mesh, made empty on first use when there is none.
  Mesh& GetOrCreateMesh();
};

}  // namespace engine
