/*
 * Cuts a sprite's area into axis-aligned quads, each with the texture rectangle it shows, and
 * appends them to the caller's vector, which is not cleared here. Slicing and tiling fall back to
 * one stretched quad where they do not apply, so a missing sprite still gives a piece with the
 * full 0..1 texture range.
 */
#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

void BuildSimple(const Sprite* sprite, const Rect& area, std::vector<SpritePiece>& out) {
  Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
  out.push_back({{area.xMin(), area.yMin()}, {area.xMax(), area.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMax()}});
}

void BuildSliced(const Sprite* sprite, const Rect& area, float unitsPerPixel, bool fillCenter,
                 std::vector<SpritePiece>& out) {
  if (!sprite || (sprite->border == Vector4(0, 0, 0, 0))) return BuildSimple(sprite, area, out);
  Rect uv = sprite->UvRect();
  float tw = sprite->texture ? static_cast<float>(sprite->texture->Width()) : sprite->rect.width;
  float th = sprite->texture ? static_cast<float>(sprite->texture->Height()) : sprite->rect.height;
  Vector4 b = sprite->border;  // left, bottom, right, top in pixels
  float l = b.x * unitsPerPixel, r = b.z * unitsPerPixel, bo = b.y * unitsPerPixel, t = b.w * unitsPerPixel;
  // Opposite borders share the shortage: 30 and 10 over a width of 20 give k = 0.5, hence 15 and
  // 5, and the middle column closes to nothing.
  if (l + r > area.width && l + r > 0) {
    float k = area.width / (l + r);
    l *= k;
    r *= k;
  }
  if (bo + t > area.height && bo + t > 0) {
    float k = area.height / (bo + t);
    bo *= k;
    t *= k;
  }
  float xs[4] = {area.xMin(), area.xMin() + l, area.xMax() - r, area.xMax()};
  float ys[4] = {area.yMin(), area.yMin() + bo, area.yMax() - t, area.yMax()};
  // The texture cuts use the border in pixels, not the shrunk one, so a squeezed corner still
  // shows its whole image.
  float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
  float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      // Empty or inverted cells are dropped, such as the outer column of a side without a border.
      if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
      out.push_back({{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}});
    }
}

void BuildTiled(const Sprite* sprite, const Rect& area, float unitsPerPixel, std::vector<SpritePiece>& out) {
  if (!sprite || unitsPerPixel <= 0) return BuildSimple(sprite, area, out);
  Rect uv = sprite->UvRect();
  float tileW = sprite->rect.width * unitsPerPixel, tileH = sprite->rect.height * unitsPerPixel;
  if (tileW <= 0 || tileH <= 0) return;
  // Very small tiles over a large area would flood the frame; cap the count.
  int nx = static_cast<int>(std::ceil(area.width / tileW)), ny = static_cast<int>(std::ceil(area.height / tileH));
  // The product is taken in 64 bits, since two large counts could overflow an int before the
  // comparison.
  if (static_cast<long long>(nx) * ny > 4096) return BuildSimple(sprite, area, out);
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      float x0 = area.xMin() + static_cast<float>(i) * tileW, y0 = area.yMin() + static_cast<float>(j) * tileH;
      float x1 = std::min(x0 + tileW, area.xMax()), y1 = std::min(y0 + tileH, area.yMax());
      // The last tile is cut, not squeezed: 2.5 tiles of width give nx = 3, and the third has fu =
      // 0.5 and shows the left half of the image.
      float fu = (x1 - x0) / tileW, fv = (y1 - y0) / tileH;
      out.push_back({{x0, y0}, {x1, y1}, {uv.xMin(), uv.yMin()}, {uv.xMin() + uv.width * fu, uv.yMin() + uv.height * fv}});
    }
}

}  // namespace engine
