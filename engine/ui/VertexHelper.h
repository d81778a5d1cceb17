#pragma once
// The mesh a UI graphic builds: vertices in its rect transform's local space
// (z 0) with colours and texture coordinates, and triangles over them.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct UIVertex {
  Vector3 position{0, 0, 0};
  Color32 color{255, 255, 255, 255};
  Vector2 uv0{0, 0};
  // The default vertex: at the origin, white, texture coordinate (0, 0).
  static UIVertex simpleVert() { return {}; }
};

class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }

  void AddVert(const UIVertex& v) { vertices_.push_back(v); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv0) { vertices_.push_back({position, color, uv0}); }
  void AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // Four corners in order around the quad.
  void AddUIVertexQuad(const UIVertex quad[4]) {
    int base = currentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
  }
  void PopulateUIVertex(UIVertex& v, int i) const { v = vertices_[static_cast<size_t>(i)]; }
  void SetUIVertex(const UIVertex& v, int i) { vertices_[static_cast<size_t>(i)] = v; }

  std::vector<UIVertex>& Vertices() { return vertices_; }
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  std::vector<int>& Indices() { return indices_; }
  const std::vector<int>& Indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
