#pragma once
// An editable slide vertex: selectable, but its layer is its slide's.
#include <memory>

#include "play/score/edit/IBase.h"
#include "play/score/raw/SlideVertex.h"

namespace Score::Edit {

class SlideVertex : public Raw::SlideVertex, public Edit::IBase {
 public:
  // A new vertex of parent (lane defaults, grid 0).
  SlideVertex(Raw::ISlideRoot* parent, bool selected) : _selected(selected) { Root(parent); }
  // A copy of a play vertex that belongs to root.
  SlideVertex(const Raw::SlideVertex& orig, Raw::ISlideRoot* root, bool selected)
      : Raw::SlideVertex(orig, root), _selected(selected) {}
  SlideVertex(const SlideVertex&) = delete;
  SlideVertex& operator=(const SlideVertex&) = delete;

  bool Selected() const override { return _selected; }
  void Selected(bool value) override { _selected = value; }
  float OverallSecond() const override { return Raw::SlideVertex::OverallSecond(); }
  // The slide's layer (0 when the vertex has no editable slide); setting it does nothing.
  int Layer() const override;
  void Layer(int) override {}
  // The slide's grid plus the vertex's own.
  int TotalGrid() const override { return _root ? _root->RootGrid() + Grid() : Grid(); }
  // The slide's grid "(1536)" for HGrid on the first vertex; else the default label.
  std::string ItemLabel(ItemLabelID labelID) const override;

 private:
  bool _selected = false;
};

}  // namespace Score::Edit
