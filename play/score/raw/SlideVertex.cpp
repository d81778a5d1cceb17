#include "play/score/raw/SlideVertex.h"

namespace Score::Raw {

int SlideVertex::Index() const {
  if (_index == -1 && _root) _index = _root->IndexOfVertex(this);
  return _index;
}

// Every vertex of a slide is a SlideVertex, so the slide's answers are too.
SlideVertex* SlideVertex::Next() const {
  return _root ? static_cast<SlideVertex*>(_root->GetNext(Index())) : nullptr;
}

SlideVertex* SlideVertex::Before() const {
  return _root ? static_cast<SlideVertex*>(_root->GetBefore(Index())) : nullptr;
}

}  // namespace Score::Raw
