/*
 * Rebuilds a mesh so that one tinted copy for each offset comes before the unchanged original.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

TW_DEFINE_TYPE(Shadow, "engine.Shadow") {
  TW_FIELD(effectColor);
  TW_FIELD(effectDistance);
  TW_FIELD(useGraphicAlpha);
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  std::vector<UIVertex> original = vh.Vertices();
  std::vector<int> indices = vh.Indices();
  if (original.empty()) return;
  std::vector<UIVertex> verts;
  std::vector<int> idx;
  int n = static_cast<int>(original.size());
  int copy = 0;
  for (Vector2 off : Offsets()) {
    for (UIVertex v : original) {
      v.position.x += off.x;
      v.position.y += off.y;
      Color c = effectColor;
      // Vertex alpha is a byte, so 128 with an effect alpha of 0.5 gives about 0.25.
      if (useGraphicAlpha) c.a *= v.color.a / 255.0f;
      v.color = ToColor32(c);
      verts.push_back(v);
    }
    for (int i : indices) idx.push_back(i + copy * n);
    ++copy;
  }
  for (const UIVertex& v : original) verts.push_back(v);
  // With four vertices and one offset, the copy uses vertices 0 to 3 and the original 4 to 7,
  // which puts the original last, on top.
  for (int i : indices) idx.push_back(i + copy * n);
  vh.Vertices() = std::move(verts);
  vh.Indices() = std::move(idx);
}

}  // namespace engine
