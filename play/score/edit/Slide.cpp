/*
 * Copies editable slides and puts their vertices in order. A vertex holds a pointer to its slide
 * and a grid and second counted from the slide's, so each copy makes new vertices bound to the new
 * slide. Copy drops the vertices' selection, while DeepClone keeps it.
 */
#include "play/score/edit/Slide.h"

#include <algorithm>

namespace Score::Edit {

int SlideVertex::Layer() const {
  // The cast gives null both for a missing root and for a root that is not an editable slide.
  const auto* slide = dynamic_cast<const Slide*>(_root);
  return slide ? slide->Layer() : 0;
}

std::string SlideVertex::ItemLabel(ItemLabelID labelID) const {
  if (labelID == ItemLabelID::HGrid && Index() == 0 && _root) return "(" + std::to_string(_root->RootGrid()) + ")";
  return DefaultLabel(*this, labelID);
}

Slide::Slide(const Raw::Slide& orig) {
  Raw::Base::Copy(orig);
  for (const auto& v : orig.VertexList()) _vertexList.push_back(std::make_shared<SlideVertex>(*v, this, false));
  for (const auto& j : orig.JudgeList()) _judgeList.push_back(std::make_shared<Edit::Base>(*j, false, 0));
}

void Slide::Copy(const Slide& orig) {
  Raw::Base::Copy(orig);
  _vertexList.clear();
  for (const auto& v : orig._vertexList) _vertexList.push_back(std::make_shared<SlideVertex>(*v, this, false));
  _judgeList.clear();
  for (const auto& j : orig._judgeList) _judgeList.push_back(std::make_shared<Edit::Base>(*j, false, 0));
  _selected = orig._selected;
  _layer = orig._layer;
}

std::shared_ptr<Slide> Slide::DeepClone() const {
  auto clone = std::make_shared<Slide>(Grid());
  clone->Second(Second());
  // The vertices must be bound to the clone; with this slide as root they would read its grid and
  // dangle once it is gone.
  for (const auto& v : _vertexList)
    clone->_vertexList.push_back(std::make_shared<SlideVertex>(*v, clone.get(), v->Selected()));
  for (const auto& j : _judgeList) clone->_judgeList.push_back(std::make_shared<Edit::Base>(*j, j->Selected(), j->Layer()));
  clone->_selected = _selected;
  clone->_layer = _layer;
  clone->IsDirty = IsDirty;
  return clone;
}

// The last in list order, which is the latest only while the vertices are in grid order.
float Slide::LastSecond() const { return _vertexList.empty() ? Second() : Second() + _vertexList.back()->Second(); }

bool Slide::IsAnySelected() const {
  return std::any_of(_vertexList.begin(), _vertexList.end(), [](const auto& v) { return v->Selected(); });
}

void Slide::NormalizeVertices(const SecondConverter& cvt) {
  if (_vertexList.empty()) return;
  VertexListType ordered = _vertexList;
  // A stable sort keeps vertices on the same grid in their existing order.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a->Grid() < b->Grid(); });
  // Slide and vertices shift by opposite amounts, so the vertices stay put in the song: a slide at
  // 1536 with vertices at 192 and 384 moves to 1728, with vertices at 0 and 192.
  int g = ordered.front()->Grid();
  cvt.AddGrid(*this, g);
  for (auto& v : ordered) cvt.AddGrid(*v, -g);
  _vertexList = std::move(ordered);
  MakeSeconds(cvt);
  IsDirty = true;
}

}  // namespace Score::Edit
