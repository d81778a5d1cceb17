/*
 * Creates the filter's mesh on first request and keeps it, so later calls return the same one.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/Mesh.h"

namespace engine {

TW_DEFINE_TYPE(MeshFilter, "engine.MeshFilter") { TW_FIELD(mesh); }

Mesh& MeshFilter::GetOrCreateMesh() {
  if (!mesh) mesh = std::make_shared<Mesh>();
  return *mesh;
}

}  // namespace engine
