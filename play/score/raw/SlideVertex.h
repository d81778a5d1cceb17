#pragma once
// A vertex of a slide. Its grid and second are relative to the slide's.
#include <memory>

#include "masterdata/ids/SlideVertexID.h"
#include "play/score/raw/ISlideRoot.h"
#include "play/score/raw/ISlideVertex.h"
#include "play/score/raw/LaneBase.h"

namespace Score::Raw {

class SlideVertex : public LaneBase, public ISlideVertex {
 public:
  ID::SlideVertexID ObjectType = ID::SlideVertexID::Tap;

  SlideVertex() = default;
  SlideVertex(int grid, int start, int width, ID::LaneID laneID, ID::SlideVertexID objectType)
      : LaneBase(grid, start, width, laneID), ObjectType(objectType) {}
  // A copy of orig that belongs to root.
  SlideVertex(const SlideVertex& orig, ISlideRoot* root) : LaneBase(orig), ObjectType(orig.ObjectType), _root(root) {}
  SlideVertex(const SlideVertex&) = delete;
  SlideVertex& operator=(const SlideVertex&) = delete;

  // The lane fields, the slide and ObjectType.
  void Copy(const SlideVertex& data) {
    LaneBase::Copy(data);
    Root(data._root);
    ObjectType = data.ObjectType;
  }

  ISlideRoot* Root() const override { return _root; }
  // A new slide also drops the cached position.
  void Root(ISlideRoot* value) override {
    _root = value;
    _index = -1;
  }
  // The position in the slide, looked up once and cached; -1 without a slide.
  int Index() const override;
  void Index(int value) { _index = value; }
  SlideVertex* Next() const override;
  SlideVertex* Before() const override;
  const SlideVertex* Primary() const override { return Next() ? this : Before(); }
  const SlideVertex* Secondary() const override {
    SlideVertex* next = Next();
    return next ? next : this;
  }
  bool IsFirst() const override { return Before() == nullptr; }
  bool IsEnd() const override { return Next() == nullptr; }
  // The song second: the vertex's plus the slide's.
  float OverallSecond() const { return _root ? Second() + _root->RootSecond() : Second(); }

  // Drawn as a note head.
  bool IsDisplay() const {
    return ObjectType == ID::SlideVertexID::Tap || ObjectType == ID::SlideVertexID::ExTap;
  }
  bool IsExTap() const { return ObjectType == ID::SlideVertexID::ExTap; }

  // The marker's sound when it is judged; the mute types make none.
  void PlaySound(bool isForce) const;

 protected:
  ISlideRoot* _root = nullptr;
  mutable int _index = -1;
};

}  // namespace Score::Raw
