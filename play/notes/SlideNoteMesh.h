#pragma once
// SlideNoteMesh: the band of one slide. Each chart vertex is a ring of four
// corners (a box across the band at that vertex's depth); the triangles join
// the rings from the active vertex on, so the part of the band that has
// passed the judge line is not drawn, and the head ring is moved along the
// active segment to stay on the judge line. It also gives the lane-plane
// geometry of a point across a lane and of a vertex's band, which the slide's
// touch matching uses.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "masterdata/ids/LaneID.h"
#include "play/score/NoteDistanceData.h"
#include "play/score/raw/Slide.h"

namespace engine {
class Mesh;
}
namespace SO {
class LaneSO;
class NoteSO;
}  // namespace SO

namespace Score::Objects {

class SlideNoteMesh {
 public:
  SlideNoteMesh() = default;
  virtual ~SlideNoteMesh() = default;
  SlideNoteMesh(const SlideNoteMesh&) = delete;
  SlideNoteMesh& operator=(const SlideNoteMesh&) = delete;

  std::shared_ptr<engine::Mesh> Mesh;
  // The slide's start second (0 without a slide).
  float RootSecond = 0.0f;
  Raw::Slide* Root = nullptr;
  // Raised each time the active index moves on.
  std::function<void()> OnActiveIndexChanged;
  SO::LaneSO* LaneSO = nullptr;
  SO::NoteSO* NoteSO = nullptr;

  int ActiveIndex() const { return _activeIndex; }
  // The part of the active segment that has passed the judge line.
  float ActivePosition() const { return _activePosition; }
  int VertexCount() const { return Root ? static_cast<int>(Root->VertexList().size()) : 0; }
  int RemainIndex() const { return VertexCount() - _activeIndex; }
  bool IsExistNextVertex() const { return _activeIndex < VertexCount() - 1; }
  float GetVertexSecond(int index) const;
  const std::vector<engine::Vector3>& Vertices() const { return _vertexArray; }
  const std::vector<int>& Triangles() const { return _triangleArray; }

  virtual float RenderLimitZ() const;
  virtual void SetVertex(const Raw::SlideVertex& vertex);

  void Initialize(Raw::Slide* slide, const NoteDistanceData* distData);
  // Each frame: the head ring on the judge line, the triangles when the active vertex moved.
  void Update(const NoteDistanceData* distData);
  void UpdateActiveIndex(float second);
  // A point across a lane, in the lane plane z = 0.
  engine::Vector3 GetWorldPos(ID::LaneID lane, float ratio) const;
  // The band's rect at a vertex: SlideBandWidth of its span, centred; the
  // thickness `inner` towards the field and `outer` away from it.
  engine::Rect GetWorldRect(const Raw::SlideVertex& vertex, float thicknessInner, float thicknessOuter) const;
  engine::Rect GetWorldRect(engine::Vector3 ini, engine::Vector3 end, ID::LaneID lane, float thicknessInner,
                            float thicknessOuter) const;
  void SetVertex(const Raw::SlideVertex& vertex, float ratio);
  void SetVertexPrimitive(const Raw::SlideVertex& vertex, const engine::Rect& rect, float z);
  std::vector<int> UpdateTriangles() const;
  void RemakeVertices();
  void SetVertexAll();
  void SetTipVertex();
  void UpdateActiveSlideRatio();
  void MeshRecalculate();
  void UpdateColor();

 private:
  // The vertex's depth behind the slide's start (where the slide object stands).
  float RelativeDepth(const Raw::SlideVertex& vertex) const;
  const Raw::SlideVertex* VertexAt(int index) const;

  std::vector<engine::Vector3> _vertexArray;
  std::vector<engine::Vector2> _uvArray;
  std::vector<int> _triangleArray;
  std::vector<engine::Color> _colorArray;
  int _activeIndex = 0;
  float _activePosition = 0.0f;
  const NoteDistanceData* _distData = nullptr;
};

}  // namespace Score::Objects
