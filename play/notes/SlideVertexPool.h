#pragma once
// SlideVertexPool: the slide player's pool of vertex markers, copies of the
// skin's marker template under the player's parent.
#include <unordered_set>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "play/notes/SlideNoteVertex.h"

namespace Score::Objects {

class SlideVertexPool : public engine::ObjectPool<SlideNoteVertex> {
 public:
  engine::Ptr<SlideNoteVertex> Original;
  engine::Ptr<engine::Transform> Parent;
  // Markers rented and not given back.
  int RentCount() const { return static_cast<int>(_rented.size()); }

 protected:
  SlideNoteVertex* CreateInstance() override;
  void OnBeforeRent(SlideNoteVertex* instance) override;
  // Back under the parent before it is deactivated.
  void OnBeforeReturn(SlideNoteVertex* instance) override;

 private:
  std::unordered_set<const SlideNoteVertex*> _rented;
};

}  // namespace Score::Objects
