#pragma once
// Vector components, snapping to a grid and blending rectangles.
#include <cmath>

#include "engine/core/Math.h"

class VectorUtil {
 public:
  static engine::Vector3 SetX(engine::Vector3 vec, float value) { return {value, vec.y, vec.z}; }
  static engine::Vector3 SetY(engine::Vector3 vec, float value) { return {vec.x, value, vec.z}; }
  static engine::Vector3 SetZ(engine::Vector3 vec, float value) { return {vec.x, vec.y, value}; }

  // Down to the grid line towards zero (the remainder keeps the dividend's sign).
  static engine::Vector2 Grid(engine::Vector2 vec, engine::Vector2 grid) {
    return {vec.x - std::fmod(vec.x, grid.x), vec.y - std::fmod(vec.y, grid.y)};
  }
  static engine::Vector2 Grid(engine::Vector2 vec, float grid) { return Grid(vec, engine::Vector2(grid, grid)); }
  // x and y snap; z stays.
  static engine::Vector3 Grid(engine::Vector3 vec, engine::Vector3 grid) {
    engine::Vector2 g = Grid(engine::Vector2(vec.x, vec.y), engine::Vector2(grid.x, grid.y));
    return {g.x, g.y, vec.z};
  }
  static engine::Vector3 Grid(engine::Vector3 vec, float grid) { return Grid(vec, engine::Vector3(grid, grid, grid)); }

  // Each edge moves from r1's towards r2's by ratio (unclamped).
  static engine::Rect RectRatio(engine::Rect r1, engine::Rect r2, float ratio) {
    float xMin = r1.xMin() + (r2.xMin() - r1.xMin()) * ratio;
    float yMin = r1.yMin() + (r2.yMin() - r1.yMin()) * ratio;
    float xMax = r1.xMax() + (r2.xMax() - r1.xMax()) * ratio;
    float yMax = r1.yMax() + (r2.yMax() - r1.yMax()) * ratio;
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
};
