#pragma once
// Debug line drawing, seen only in development views (the debug GUI's
// background layer while a GUI frame is open).
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}

struct DrawUtil {
  // A closed outline through the points (screen pixels, y up): each point to
  // the next, then the first to the last. Returns the segments drawn.
  static std::vector<std::pair<engine::Vector2, engine::Vector2>> Rect(engine::Color color,
                                                                       const std::vector<engine::Vector2>& points);
  static void Rect(engine::Color /*color*/, engine::Rect /*rect*/) {}
  static void Rect2D(engine::Color /*color*/, engine::Rect /*rect*/, const engine::Camera* /*camera*/) {}
  static void Circle(int /*vertexCount*/) {}
};
