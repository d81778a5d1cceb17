#pragma once
// An editable slide: editable vertices and judge points.
#include <memory>

#include "play/score/edit/Base.h"
#include "play/score/edit/IBase.h"
#include "play/score/edit/SlideVertex.h"
#include "play/score/raw/Slide.h"

namespace Score::Edit {

class Slide : public Raw::SlideBase<Edit::SlideVertex, Edit::Base>, public Edit::IBase {
 public:
  bool IsDirty = false;

  Slide() = default;
  explicit Slide(int grid) : SlideBase(grid) {}
  // From a play slide: every vertex and judge point copied, none selected, layer 0.
  explicit Slide(const Raw::Slide& orig);
  // The play fields (vertices unselected), Selected and Layer.
  Slide(const Slide& orig) : SlideBase() { Copy(orig); }
  Slide& operator=(const Slide&) = delete;

  // Base fields, second, Selected and Layer of orig; new unselected vertices of
  // this slide; judge points unselected on layer 0.
  void Copy(const Slide& orig);
  // Every field, the vertices' selection and the judge points' layers included.
  std::shared_ptr<Slide> DeepClone() const;

  // The song second of the last vertex (the slide's own without vertices).
  float LastSecond() const;
  bool IsAnySelected() const;
  // Vertices in grid order and the slide moved to its first vertex; seconds
  // recomputed; marked dirty. Judge points keep their grids. Needs a vertex.
  void NormalizeVertices(const SecondConverter& cvt);

  bool Selected() const override { return _selected; }
  void Selected(bool value) override { _selected = value; }
  float OverallSecond() const override { return Second(); }
  int Layer() const override { return _layer; }
  void Layer(int value) override { _layer = value; }
  int TotalGrid() const override { return Grid(); }
  std::string ItemLabel(ItemLabelID labelID) const override { return DefaultLabel(*this, labelID); }

 private:
  bool _selected = false;
  int _layer = 0;
};

}  // namespace Score::Edit
