/*
 * Places a sprite in the world and turns it into screen quads. The local rectangle around the
 * pivot feeds both the bounds and the drawing; drawing cuts it into pieces, mirrors them if asked,
 * and takes each corner through the transform's matrix and then the camera. One colour, tinted by
 * the material if there is one, serves all corners.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorOps.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/Texture.h"

namespace engine {

TW_DEFINE_TYPE(SpriteRenderer, "engine.SpriteRenderer") {
  TW_FIELD(sprite);
  TW_FIELD(color);
  TW_FIELD(flipX);
  TW_FIELD(flipY);
  TW_FIELD(drawMode);
  TW_FIELD(size);
  t.Property("color.r", [](const SpriteRenderer& s) { return s.color.r; }, [](SpriteRenderer& s, float v) { s.color.r = v; });
  t.Property("color.g", [](const SpriteRenderer& s) { return s.color.g; }, [](SpriteRenderer& s, float v) { s.color.g = v; });
  t.Property("color.b", [](const SpriteRenderer& s) { return s.color.b; }, [](SpriteRenderer& s, float v) { s.color.b = v; });
  t.Property("color.a", [](const SpriteRenderer& s) { return s.color.a; }, [](SpriteRenderer& s, float v) { s.color.a = v; });
  // The flag travels as a float: it reads as 1 or 0, and writing any value but 0 enables the
  // renderer.
  t.Property("enabled", [](const SpriteRenderer& s) { return s.Enabled() ? 1.0f : 0.0f; },
             [](SpriteRenderer& s, float v) { s.SetEnabled(v != 0.0f); });
}

Rect SpriteRenderer::LocalArea() const {
  if (!sprite) return {};
  Vector2 s = drawMode == SpriteDrawMode::Simple ? sprite->Size() : size;
  // Puts the pivot at the local origin: pivot (0.5, 0.5) and size (2, 1) give a rectangle from
  // (-1, -0.5) to (1, 0.5).
  return {-sprite->pivot.x * s.x, -sprite->pivot.y * s.y, s.x, s.y};
}

Bounds SpriteRenderer::GetBounds() const {
  Rect a = LocalArea();
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  // Starts as a point at the first corner, so the world origin is not drawn into the box. All four
  // corners are needed, because under rotation any of them may be the extreme one.
  Bounds b(Vector3(m * Vector4(a.x, a.y, 0, 1)), Vector3(0));
  b.Encapsulate(Vector3(m * Vector4(a.xMax(), a.y, 0, 1)));
  b.Encapsulate(Vector3(m * Vector4(a.xMax(), a.yMax(), 0, 1)));
  b.Encapsulate(Vector3(m * Vector4(a.x, a.yMax(), 0, 1)));
  return b;
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& list) {
  if (!sprite) return;
  // Kept between calls to reuse its storage, one per thread; it must be cleared first because the
  // builders append.
  thread_local std::vector<SpritePiece> pieces;
  pieces.clear();
  Rect area = LocalArea();
  // A sprite without a usable scale counts as 100 pixels per unit.
  float upp = sprite->pixelsPerUnit > 0 ? 1.0f / sprite->pixelsPerUnit : 0.01f;
  switch (drawMode) {
    case SpriteDrawMode::Sliced:
      BuildSliced(sprite.get(), area, upp, true, pieces);
      break;
    case SpriteDrawMode::Tiled:
      BuildTiled(sprite.get(), area, upp, pieces);
      break;
    default:
      BuildSimple(sprite.get(), area, pieces);
  }
  const Material* mat = ActiveMaterial();
  Color32 c = ToColor32(mat ? color * mat->color : color);
  Matrix4x4 m = transform()->LocalToWorldMatrix();
  BeginItem(list, sprite->texture.get());
  auto project = [&](float x, float y, float u, float v) {
    Vector3 s = camera.WorldToScreenPoint(Vector3(m * Vector4(x, y, 0, 1)));
    return DrawVertex{{s.x, s.y}, c, {u, v}};
  };
  for (SpritePiece p : pieces) {
    // Flips mirror about the pivot; the texture turns with the geometry.
    if (flipX) {
      // Negating swaps the ends, so min and max trade places: x from -1 to 3 becomes -3 to 1. The
      // u ends trade too, which mirrors the image inside the piece.
      p = {{-p.max.x, p.min.y}, {-p.min.x, p.max.y}, {p.uvMax.x, p.uvMin.y}, {p.uvMin.x, p.uvMax.y}};
    }
    if (flipY) {
      p = {{p.min.x, -p.max.y}, {p.max.x, -p.min.y}, {p.uvMin.x, p.uvMax.y}, {p.uvMax.x, p.uvMin.y}};
    }
    // Corners go round the piece in order, starting at its local minimum.
    list.AddQuad(project(p.min.x, p.min.y, p.uvMin.x, p.uvMin.y), project(p.max.x, p.min.y, p.uvMax.x, p.uvMin.y),
                 project(p.max.x, p.max.y, p.uvMax.x, p.uvMax.y), project(p.min.x, p.max.y, p.uvMin.x, p.uvMax.y));
  }
}

}  // namespace engine
