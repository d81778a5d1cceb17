#pragma once
// Triangles with per-vertex texture coordinates and colours, in local space.
// Game code may rebuild a mesh every frame; drawing reads it as it is.
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace engine {

class Mesh : public Asset {
  TW_TYPE(Mesh, Asset)
 public:
  Mesh() = default;
  Mesh(const Mesh& other) = default;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;       // optional; (0, 0) where missing
  std::vector<Color> colors;     // optional; white where missing
  std::vector<int> triangles;    // three indices per triangle

  void Clear();
  void SetVertices(std::vector<Vector3> v) { vertices = std::move(v); }
  void SetUVs(std::vector<Vector2> v) { uv = std::move(v); }
  void SetColors(std::vector<Color> c) { colors = std::move(c); }
  void SetTriangles(std::vector<int> t) { triangles = std::move(t); }
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  Bounds GetBounds() const;
};

}  // namespace engine
