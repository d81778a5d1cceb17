/*
 * Turns a slide's chart vertices and the current scroll distances into the vertex, triangle and
 * colour arrays of its band. Initialize lays out a ring for each vertex; from then on
 * UpdateActiveIndex advances the head by time, and Update works out how far the head is along its
 * segment, drops triangles already passed and moves the head ring. Update does not advance the
 * index, so UpdateActiveIndex has to come first for the same moment. The arrays are edited here,
 * and MeshRecalculate copies them to the engine mesh.
 */
#include "play/notes/SlideNoteMesh.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "masterdata/settings/LaneSO.h"
#include "masterdata/settings/NoteSO.h"

namespace Score::Objects {

// An index out of range counts as offset 0, so it gives the slide's start second rather than an
// error.
float SlideNoteMesh::GetVertexSecond(int index) const {
  const Raw::SlideVertex* vertex = VertexAt(index);
  return (vertex ? vertex->Second() : 0.0f) + RootSecond;
}

const Raw::SlideVertex* SlideNoteMesh::VertexAt(int index) const {
  if (!Root || index < 0 || index >= VertexCount()) return nullptr;
  return Root->VertexList()[static_cast<size_t>(index)].get();
}

float SlideNoteMesh::RenderLimitZ() const {
  return LaneSO ? std::max(0.0f, LaneSO->Depth - LaneSO->Origin().z) : 0.0f;
}

// Both pointers are kept, not copied: the slide has to live as long as it is Root, and the
// distance data until a later call replaces it. Each call makes a new engine mesh, so a holder of
// the previous one must fetch Mesh again.
void SlideNoteMesh::Initialize(Raw::Slide* slide, const NoteDistanceData* distData) {
  LaneSO = SO::LaneSO::Ins();
  NoteSO = SO::NoteSO::Ins();
  Root = slide;
  RootSecond = slide ? slide->Second() : 0.0f;
  Mesh = std::make_shared<engine::Mesh>();
  _activeIndex = 0;
  _activePosition = 0.0f;
  const size_t n = static_cast<size_t>(VertexCount());
  _vertexArray.assign(4 * n, engine::Vector3(0.0f));
  _uvArray.assign(4 * n, engine::Vector2(0.0f));
  _colorArray.assign(4 * n, engine::Color::White());
  _triangleArray = n > 0 ? UpdateTriangles() : std::vector<int>{};
  // Must be set before SetVertexAll, which reads it for the depth of the rings; with null they all
  // get depth 0.
  _distData = distData;
  RemakeVertices();
  SetVertexAll();
  MeshRecalculate();
  UpdateColor();
}

void SlideNoteMesh::Update(const NoteDistanceData* distData) {
  if (VertexCount() < 2) return;
  _distData = distData;
  // The ratio comes first because SetTipVertex places the head ring with it. Once the last vertex
  // is active there is no segment left, and its ring stays where it was.
  UpdateActiveSlideRatio();
  RemakeVertices();
  if (IsExistNextVertex()) SetTipVertex();
  MeshRecalculate();
}

void SlideNoteMesh::UpdateActiveIndex(float second) {
  // A loop, because one long frame can pass several vertices. The callback runs once for each,
  // after the increment, so it sees the new index.
  while (IsExistNextVertex() && second >= GetVertexSecond(_activeIndex + 1)) {
    ++_activeIndex;
    if (OnActiveIndexChanged) OnActiveIndexChanged();
  }
}

engine::Vector3 SlideNoteMesh::GetWorldPos(ID::LaneID lane, float ratio) const {
  const SO::LaneSO& lanes = LaneSO ? *LaneSO : *SO::LaneSO::Ins();
  if (lane.IsGround()) return {lanes.RatioToWorldTapX(ratio), 0.0f, 0.0f};
  return {lanes.SideLaneOriginX(lane.SideLaneID()), lanes.RatioToWorldY(ratio), 0.0f};
}

engine::Rect SlideNoteMesh::GetWorldRect(const Raw::SlideVertex& vertex, float thicknessInner,
                                         float thicknessOuter) const {
  const ID::LaneID lane = vertex.LaneID();
  return GetWorldRect(GetWorldPos(lane, vertex.StartRatio()), GetWorldPos(lane, vertex.EndRatio()), lane,
                      thicknessInner, thicknessOuter);
}

engine::Rect SlideNoteMesh::GetWorldRect(engine::Vector3 ini, engine::Vector3 end, ID::LaneID lane,
                                         float thicknessInner, float thicknessOuter) const {
  const float bandWidth = NoteSO ? NoteSO->SlideBandWidth : SO::NoteSO::Ins()->SlideBandWidth;
  // Half of the span left out goes to each end: with a width of 0.8, k is 0.1 and a span from 0 to
  // 10 becomes 1 to 9.
  const float k = (1.0f - bandWidth) * 0.5f;
  if (lane.IsGround()) {
    const float x0 = ini.x + k * (end.x - ini.x);
    const float x1 = end.x - k * (end.x - ini.x);
    return {x0, ini.y - thicknessOuter, x1 - x0, thicknessInner + thicknessOuter};
  }
  const float y0 = ini.y + k * (end.y - ini.y);
  const float y1 = end.y - k * (end.y - ini.y);
  // The field lies towards larger x from a left lane and towards smaller x from a right one, so
  // the side that takes the outer thickness swaps.
  const float x0 = ini.x - (lane.IsLeft() ? thicknessOuter : thicknessInner);
  return {x0, y0, thicknessInner + thicknessOuter, y1 - y0};
}

// Distances are taken from the slide's start: if the start is at -2 and the vertex at 6, the
// result is 8.
float SlideNoteMesh::RelativeDepth(const Raw::SlideVertex& vertex) const {
  if (!_distData) return 0.0f;
  return _distData->GetDist(RootSecond + vertex.Second()) - _distData->GetDist(RootSecond);
}

void SlideNoteMesh::SetVertex(const Raw::SlideVertex& vertex) {
  const float thickness = NoteSO ? NoteSO->SlideThickness : 0.0f;
  SetVertexPrimitive(vertex, GetWorldRect(vertex, thickness, 0.0f), RelativeDepth(vertex));
}

void SlideNoteMesh::SetVertex(const Raw::SlideVertex& vertex, float ratio) {
  try {
    // For the active vertex the segment runs on to the next one; for another vertex it is the
    // segment that leads up to it. The result is written into the given vertex's own ring either
    // way.
    const Raw::SlideVertex* from = vertex.Index() == _activeIndex ? &vertex : vertex.Before();
    const Raw::SlideVertex* to = vertex.Index() == _activeIndex ? vertex.Next() : &vertex;
    if (!from || !to) throw std::out_of_range("the vertex has no segment");
    if (ratio == 0.0f) {
      SetVertex(vertex);
      return;
    }
    const float thickness = NoteSO ? NoteSO->SlideThickness : 0.0f;
    const float t = std::clamp(ratio, 0.0f, 1.0f);
    const engine::Rect a = GetWorldRect(*from, thickness, 0.0f);
    const engine::Rect b = GetWorldRect(*to, thickness, 0.0f);
    // With ring depths 0 and 8 and a ratio of 0.25, z is 2, which cancels a slide start at -2 and
    // leaves the head at distance 0, on the judge line.
    const float z = engine::LerpUnclamped(RelativeDepth(*from), RelativeDepth(*to), t);
    SetVertexPrimitive(vertex, engine::LerpRect(a, b, t), z);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SlideNoteMesh: the head ring could not be placed: ") + e.what());
  }
}

void SlideNoteMesh::SetVertexPrimitive(const Raw::SlideVertex& vertex, const engine::Rect& rect, float z) {
  const int k = vertex.Index();
  if (k < 0 || 4 * static_cast<size_t>(k) + 3 >= _vertexArray.size()) return;
  const size_t i = 4 * static_cast<size_t>(k);
  // UpdateTriangles relies on this corner order: low x and low y, low x and high y, high x and
  // high y, high x and low y.
  _vertexArray[i] = {rect.x, rect.y, z};
  _vertexArray[i + 1] = {rect.x, rect.y + rect.height, z};
  _vertexArray[i + 2] = {rect.x + rect.width, rect.y + rect.height, z};
  _vertexArray[i + 3] = {rect.x + rect.width, rect.y, z};
}

std::vector<int> SlideNoteMesh::UpdateTriangles() const {
  const int r = RemainIndex();
  const int a = 4 * _activeIndex;
  const int b = 4 * VertexCount();
  // Two caps of 6 indices and 24 for each joint between rings: 3 remaining rings give 6 + 48 + 6 =
  // 60, which is 24 * 3 - 12. With no ring left the size would be negative, hence the clamp to an
  // empty list.
  std::vector<int> t(static_cast<size_t>(std::max(24 * r - 12, 0)));
  if (t.empty()) return t;
  size_t n = 0;
  for (int v : {a, a + 1, a + 2, a + 2, a + 3, a}) t[n++] = v;
  for (int i = 0; i <= r - 2; ++i) {
    // c is the first corner of the nearer ring and c + 4 the same corner of the next; the four
    // side faces follow, two triangles each.
    const int c = 4 * (_activeIndex + i);
    for (int v : {c + 5, c + 1, c, c, c + 4, c + 5, c + 1, c + 5, c + 6, c + 6, c + 2, c + 1,
                  c + 2, c + 6, c + 7, c + 7, c + 3, c + 2, c + 3, c + 7, c + 4, c + 4, c, c + 3})
      t[n++] = v;
  }
  // The far cap is wound opposite to the head cap, so the two face away from each other.
  for (int v : {b - 2, b - 3, b - 4, b - 4, b - 1, b - 2}) t[n++] = v;
  return t;
}

void SlideNoteMesh::RemakeVertices() {
  // The index count alone tells whether the active vertex has moved: going from 3 remaining rings
  // to 2 compares 48 with 60 + 12 and rebuilds. Only triangles are remade here, never ring
  // positions.
  if (24 * RemainIndex() == static_cast<int>(_triangleArray.size()) + 12) return;
  _triangleArray = UpdateTriangles();
  try {
    if (Mesh) Mesh->triangles = _triangleArray;
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("SlideNoteMesh: ") + e.what());
  }
}

void SlideNoteMesh::SetVertexAll() {
  if (!Root) return;
  const auto& vertices = Root->VertexList();
  if (_activeIndex == 0 && !vertices.empty()) SetVertex(*vertices.front());
  for (size_t i = static_cast<size_t>(std::max(_activeIndex, 1)); i < vertices.size(); ++i) SetVertex(*vertices[i]);
}

void SlideNoteMesh::SetTipVertex() {
  if (const Raw::SlideVertex* vertex = VertexAt(_activeIndex)) SetVertex(*vertex, _activePosition);
}

void SlideNoteMesh::UpdateActiveSlideRatio() {
  if (!IsExistNextVertex()) {
    _activePosition = 1.0f;
    return;
  }
  const float t0 = GetVertexSecond(_activeIndex);
  if (!_distData || t0 > _distData->Second) {
    _activePosition = 0.0f;
    return;
  }
  // Distances count from the judge line, negative once passed: d0 = -2 and d1 = 6 give 2 / 8 =
  // 0.25.
  const float d0 = _distData->GetDist(t0);
  const float d1 = _distData->GetDist(GetVertexSecond(_activeIndex + 1));
  // A segment of no scroll length (a stop, or two vertices at one time)
  // lies on the judge line whole: its head stays at its start.
  _activePosition = d1 - d0 > 0.0f ? -d0 / (d1 - d0) : 0.0f;
}

void SlideNoteMesh::MeshRecalculate() {
  for (size_t i = 0; i < _uvArray.size(); ++i) _uvArray[i] = {static_cast<float>(i % 2), 0.0f};
  if (!Mesh) return;
  // Assigned, not moved in: the mesh keeps its storage from frame to frame.
  Mesh->vertices = _vertexArray;
  Mesh->uv = _uvArray;
  Mesh->triangles = _triangleArray;
}

void SlideNoteMesh::UpdateColor() {
  std::fill(_colorArray.begin(), _colorArray.end(), engine::Color::White());
  if (Mesh) Mesh->colors = _colorArray;
}

}  // namespace Score::Objects
