#pragma once
// A slide: a path of vertices held from the first to the last, with the judge
// points authoring bakes in. Vertices and judge points are relative to the
// slide: their grids and seconds add to the slide's. The slide owns them; a
// vertex points back at its slide, so a slide stays where it was made.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "play/score/SecondConverter.h"
#include "masterdata/ids/SlideVertexID.h"
#include "masterdata/settings/EditorSO.h"
#include "masterdata/settings/ScoreSO.h"
#include "play/score/raw/Base.h"
#include "play/score/raw/ISlideRoot.h"
#include "play/score/raw/ISlideVertex.h"

namespace Score::Raw {

template <class TVertex, class TJudge>
class SlideBase : public Base, public ISlideRoot {
 public:
  using VertexListType = std::vector<std::shared_ptr<TVertex>>;
  using JudgeListType = std::vector<std::shared_ptr<TJudge>>;

  SlideBase() = default;
  explicit SlideBase(int grid) : Base(grid, 0.0f) {}
  SlideBase(const SlideBase&) = delete;
  SlideBase& operator=(const SlideBase&) = delete;

  VertexListType& VertexList() { return _vertexList; }
  const VertexListType& VertexList() const { return _vertexList; }
  void VertexList(VertexListType value) { _vertexList = std::move(value); }
  JudgeListType& JudgeList() { return _judgeList; }
  const JudgeListType& JudgeList() const { return _judgeList; }
  void JudgeList(JudgeListType value) { _judgeList = std::move(value); }

  std::vector<ISlideVertex*> IVertexList() const override {
    std::vector<ISlideVertex*> out;
    out.reserve(_vertexList.size());
    for (const auto& v : _vertexList) out.push_back(v.get());
    return out;
  }
  bool IsValid() const override { return _vertexList.size() > 1; }
  TVertex* First() const override { return _vertexList.empty() ? nullptr : _vertexList.front().get(); }
  TVertex* Last() const override { return _vertexList.empty() ? nullptr : _vertexList.back().get(); }
  std::vector<ISlideVertex*> StartBetweenList() const override {
    std::vector<ISlideVertex*> out = IVertexList();
    if (!out.empty()) out.pop_back();
    return out;
  }
  TVertex* GetNext(int index) const override {
    return index >= 0 && index + 1 < Count() ? _vertexList[static_cast<size_t>(index) + 1].get() : nullptr;
  }
  TVertex* GetBefore(int index) const override {
    return index > 0 && index < Count() ? _vertexList[static_cast<size_t>(index) - 1].get() : nullptr;
  }
  int IndexOfVertex(const ISlideVertex* vertex) const override {
    for (size_t i = 0; i < _vertexList.size(); ++i)
      if (static_cast<const ISlideVertex*>(_vertexList[i].get()) == vertex) return static_cast<int>(i);
    return -1;
  }
  // The slide starts without a tap head.
  bool IsFlowTapSlide() const override { return !_vertexList.empty() && !_vertexList.front()->IsDisplay(); }
  int RootGrid() const override { return Grid(); }
  float RootSecond() const override { return Second(); }

  void UpdateParents() {
    for (auto& v : _vertexList) v->Root(this);
  }

  // The slide's second from its grid; vertices and judge points relative to it.
  void MakeSeconds(const SecondConverter& cvt) {
    Second(cvt.GetSecond(Grid()));
    for (auto& v : _vertexList) {
      v->Root(this);
      v->Second(cvt.GetSecond(v->Grid() + Grid()) - Second());
    }
    for (auto& j : _judgeList) j->Second(cvt.GetSecond(j->Grid() + Grid()) - Second());
  }

  // Judge points every beat between the anchors (start, every tap-type vertex,
  // end), counting again from each anchor and each rhythm change, plus the end.
  void MakeJudgeList(const SecondConverter& cvt) {
    _judgeList.clear();
    if (_vertexList.size() < 2) return;
    std::vector<const TVertex*> anchors;
    for (const auto& v : _vertexList)
      if (v->ObjectType == ID::SlideVertexID::Tap) anchors.push_back(v.get());
    if (_vertexList.front()->ObjectType != ID::SlideVertexID::Tap) anchors.insert(anchors.begin(), First());
    if (_vertexList.back()->ObjectType != ID::SlideVertexID::Tap) anchors.push_back(Last());
    std::vector<int> grids;
    const int slideGrid = Grid();
    for (size_t i = 1; i < anchors.size(); ++i)
      cvt.DoGridLoop(
          slideGrid + anchors[i - 1]->Grid(), slideGrid + anchors[i]->Grid(), SO::ScoreSO::BeatInterval(),
          [&](int g) { grids.push_back(g - slideGrid); }, true);
    const int lastGrid = Last()->Grid();
    grids.push_back(lastGrid);
    std::unordered_set<int> seen;
    for (int g : grids)
      if (seen.insert(g).second && g <= lastGrid) _judgeList.push_back(std::make_shared<TJudge>(g, 0.0f));
  }

  std::string ToString() const override {
    return "(base=(" + Base::ToString() + ") Count=" + std::to_string(_vertexList.size()) + ")";
  }

 protected:
  int Count() const { return static_cast<int>(_vertexList.size()); }

  VertexListType _vertexList;
  JudgeListType _judgeList;
};

}  // namespace Score::Raw
