/*
 * Turns the mesh of the MeshFilter on the same object into screen-space triangles in a draw list,
 * and measures its box in world space. Both start from the local vertices and the object's current
 * matrix on each call and cache nothing, so a mesh rebuilt between frames needs no notice.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

TW_DEFINE_TYPE(MeshRenderer, "engine.MeshRenderer") {}

Bounds MeshRenderer::GetBounds() const {
  auto* f = GetComponent<MeshFilter>();
  if (!f || !f->mesh || f->mesh->vertices.empty()) return {};
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  Bounds b(Vector3(m * Vector4(f->mesh->vertices[0], 1)), Vector3(0));
  // Each vertex is transformed before it is added, so the box fits the rotated mesh rather than a
  // rotated box. The 1 as fourth component lets the matrix's translation apply.
  for (const Vector3& v : f->mesh->vertices) b.Encapsulate(Vector3(m * Vector4(v, 1)));
  return b;
}

void MeshRenderer::Draw(const Camera& camera, DrawList& list) {
  auto* f = GetComponent<MeshFilter>();
  if (!f || !f->mesh) return;
  const Mesh& mesh = *f->mesh;
  int n = mesh.VertexCount();
  // Leaving before BeginItem keeps a mesh without a full triangle from adding an empty item.
  if (n == 0 || mesh.triangles.size() < 3) return;
  const Material* mat = ActiveMaterial();
  Color tint = mat ? mat->color : Color::White();
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  BeginItem(list, mat ? mat->mainTexture.get() : nullptr);
  // Every vertex is added, in mesh order, because the triangles below refer to them by index;
  // leaving one out would shift the rest.
  for (int i = 0; i < n; ++i) {
    size_t k = static_cast<size_t>(i);
    Vector3 s = camera.WorldToScreenPoint(Vector3(m * Vector4(mesh.vertices[k], 1)));
    Color c = k < mesh.colors.size() ? mesh.colors[k] * tint : tint;
    Vector2 uv = k < mesh.uv.size() ? mesh.uv[k] : Vector2(0, 0);
    list.AddVertex({{s.x, s.y}, ToColor32(c), uv});
  }
  // Triangles that name a missing vertex are skipped rather than drawn wrong.
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    list.AddTriangle(a, b, c);
  }
}

}  // namespace engine
