/*
 * Builds the line as a four-cornered mesh. OnPopulateMesh takes the line's direction, gets its
 * unit normal, and moves both end points half the weight to each side along it.
 */
#include "framework/ui/UguiLineRender.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/render/ColorOps.h"
#include "engine/ui/VertexHelper.h"

TW_DEFINE_TYPE(UguiLineRender::Vertex, "UguiLineRender.Vertex") {
  TW_FIELD(Point);
  TW_FIELD(Color);
}

TW_DEFINE_TYPE(UguiLineRender, "UguiLineRender") {
  TW_FIELD(StartPoint);
  TW_FIELD(EndPoint);
  TW_FIELD(Weight);
}

// A d.y of 0 is handled first because t divides by it; coinciding points also get (0, 1). For d =
// (100, 100), t is -1 and l about 1.414, giving about (0.707, -0.707).
engine::Vector2 UguiLineRender::CalcurateVerticalVector(engine::Vector2 d) {
  if (d.y == 0) return {0, 1};
  float t = -d.x / d.y;
  float l = std::sqrt(t * t + 1);
  if (l > 0.00001f) return {1 / l, t / l};
  return {0, 0};
}

void UguiLineRender::AddVert(engine::VertexHelper& vh, engine::Vector2 position, engine::Color color) {
  engine::UIVertex v = engine::UIVertex::simpleVert();
  v.position = {position.x, position.y, 0};
  v.color = engine::ToColor32(color);
  vh.AddVert(v);
}

void UguiLineRender::OnPopulateMesh(engine::VertexHelper& vh) {
  vh.Clear();
  engine::Vector2 d = EndPoint.Point - StartPoint.Point;
  engine::Vector2 n = CalcurateVerticalVector(d);
  engine::Vector2 h = n * Weight / 2.0f;
  AddVert(vh, StartPoint.Point - h, StartPoint.Color);
  AddVert(vh, StartPoint.Point + h, StartPoint.Color);
  AddVert(vh, EndPoint.Point - h, EndPoint.Color);
  AddVert(vh, EndPoint.Point + h, EndPoint.Color);
  // Relies on the order of the AddVert calls: 0 and 1 at the start, 2 and 3 at the end. The
  // triangles share the diagonal 1-2.
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(1, 2, 3);
}
