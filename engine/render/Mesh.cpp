/*
 * Empties and measures a mesh; the four arrays are plain data that callers fill directly.
 */
#include "engine/render/Mesh.h"

#include "engine/core/TypeInfo.h"

namespace engine {

TW_DEFINE_TYPE(Mesh, "engine.Mesh") {
  TW_FIELD(vertices);
  TW_FIELD(uv);
  TW_FIELD(colors);
  TW_FIELD(triangles);
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  triangles.clear();
}

// The box starts at the first vertex, not at the origin, which would otherwise be included even
// when the mesh lies far from it.
Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  Bounds b(vertices[0], Vector3(0));
  for (const Vector3& v : vertices) b.Encapsulate(v);
  return b;
}

}  // namespace engine
