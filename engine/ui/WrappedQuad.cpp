/*
 * Splits the area into a grid where the texture coordinates cross whole numbers and adds one quad
 * for each cell to the mesh. Cuts finds the grid lines on each axis, and xAt and yAt map them back
 * to positions in proportion.
 */
#include "engine/ui/WrappedQuad.h"

#include <cmath>
#include <vector>

#include "engine/ui/VertexHelper.h"

namespace engine {
namespace {

void Quad(VertexHelper& vh, Color32 c, float x0, float y0, float x1, float y1, float a0, float b0, float a1, float b1) {
  UIVertex q[4] = {{{x0, y0, 0}, c, {a0, b0}}, {{x0, y1, 0}, c, {a0, b1}}, {{x1, y1, 0}, c, {a1, b1}},
                   {{x1, y0, 0}, c, {a1, b0}}};
  vh.AddUIVertexQuad(q);
}

// a, the whole numbers strictly between a and b, b.
std::vector<float> Cuts(float a, float b) {
  std::vector<float> out{a};
  // From -0.5 to 1.25 the result is -0.5, 0, 1, 1.25.
  for (float k = std::floor(a) + 1; k < b; k += 1) out.push_back(k);
  out.push_back(b);
  return out;
}

}  // namespace

void AddWrappedQuad(VertexHelper& vh, Vector2 areaMin, Vector2 areaMax, Vector2 uvMin, Vector2 uvMax, Color32 c,
                    bool repeat) {
  const float u0 = uvMin.x, u1 = uvMax.x, v0 = uvMin.y, v1 = uvMax.y;
  const bool inside = u0 >= 0 && u1 <= 1 && v0 >= 0 && v1 <= 1;
  // Empty and reversed ranges stop here too; an empty one would divide by zero in xAt or yAt.
  if (!repeat || inside || u1 <= u0 || v1 <= v0) {
    Quad(vh, c, areaMin.x, areaMin.y, areaMax.x, areaMax.y, u0, v0, u1, v1);
    return;
  }
  auto us = Cuts(u0, u1), vs = Cuts(v0, v1);
  // Caps the mesh size: 40 cuts on both axes make 1600, so one quad is used.
  if (us.size() * vs.size() > 1024) {
    Quad(vh, c, areaMin.x, areaMin.y, areaMax.x, areaMax.y, u0, v0, u1, v1);
    return;
  }
  auto xAt = [&](float u) { return areaMin.x + (u - u0) / (u1 - u0) * (areaMax.x - areaMin.x); };
  auto yAt = [&](float v) { return areaMin.y + (v - v0) / (v1 - v0) * (areaMax.y - areaMin.y); };
  for (size_t j = 0; j + 1 < vs.size(); ++j)
    for (size_t i = 0; i + 1 < us.size(); ++i) {
      // The lower cut's floor serves both ends, so a cell from 0 to 1 ends at 1, not 0, and one
      // from 1 to 1.25 reads 0 to 0.25.
      const float baseU = std::floor(us[i]), baseV = std::floor(vs[j]);
      Quad(vh, c, xAt(us[i]), yAt(vs[j]), xAt(us[i + 1]), yAt(vs[j + 1]), us[i] - baseU, vs[j] - baseV,
           us[i + 1] - baseU, vs[j + 1] - baseV);
    }
}

}  // namespace engine
