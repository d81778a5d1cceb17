#pragma once
// A UI graphic that draws one straight band of width Weight between two
// coloured points (the colours blend along it).
#include "engine/core/Math.h"
#include "engine/core/Reflectable.h"
#include "engine/ui/Graphic.h"

namespace engine {
class VertexHelper;
}

class UguiLineRender : public engine::Graphic {
  TW_TYPE(UguiLineRender, engine::Graphic)
 public:
  class Vertex : public engine::Reflectable {
    TW_TYPE(Vertex, engine::Reflectable)
   public:
    Vertex() = default;
    Vertex(engine::Vector2 point, engine::Color color) : Point(point), Color(color) {}
    Vertex(const Vertex& o) : engine::Reflectable(o), Point(o.Point), Color(o.Color) {}
    Vertex& operator=(const Vertex& o) {
      Point = o.Point;
      Color = o.Color;
      return *this;
    }
    engine::Vector2 Point{0, 0};
    engine::Color Color{1, 0, 0, 1};
  };

  UguiLineRender() = default;
  UguiLineRender(const UguiLineRender& other) = default;

  Vertex StartPoint{{0, 0}, {1, 0, 0, 1}};
  Vertex EndPoint{{100, 100}, {1, 0, 0, 1}};
  float Weight = 3;

  // The unit normal of d: (0, 1) for a horizontal d.
  static engine::Vector2 CalcurateVerticalVector(engine::Vector2 d);
  static void AddVert(engine::VertexHelper& vh, engine::Vector2 position, engine::Color color);

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
};
