#pragma once
// The play chart's slide: play vertices and plain judge points.
#include "play/score/raw/SlideBase.h"
#include "play/score/raw/SlideVertex.h"

namespace Score::Raw {

class Slide : public SlideBase<SlideVertex, Base> {
 public:
  Slide() = default;
  explicit Slide(int grid) : SlideBase(grid) {}
  // Grid and second, a copy of every vertex (belonging to this slide) and
  // every judge point.
  Slide(const Slide& orig) : SlideBase() { Copy(orig); }
  // The same from a slide of any kind of vertex (an authoring slide).
  template <class TVertex, class TJudge>
  explicit Slide(const SlideBase<TVertex, TJudge>& orig) {
    Copy(orig);
  }
  Slide& operator=(const Slide&) = delete;

  template <class TVertex, class TJudge>
  void Copy(const SlideBase<TVertex, TJudge>& orig) {
    Base::Copy(orig);
    _vertexList.clear();
    _vertexList.reserve(orig.VertexList().size());
    for (const auto& v : orig.VertexList()) _vertexList.push_back(std::make_shared<SlideVertex>(*v, this));
    _judgeList.clear();
    _judgeList.reserve(orig.JudgeList().size());
    for (const auto& j : orig.JudgeList()) _judgeList.push_back(std::make_shared<Base>(j->Grid(), j->Second()));
  }
  std::shared_ptr<Slide> Clone() const { return std::make_shared<Slide>(*this); }
};

}  // namespace Score::Raw
