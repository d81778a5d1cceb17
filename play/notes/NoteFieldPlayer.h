#pragma once
// NoteFieldPlayer: a note player of the play scene. Its note objects are
// copies of a template of the loaded play skin, placed under one of the lane
// manager's parents, and an entry spawns once it is nearer than the lane's
// depth. Tests may give the template and the parent directly.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "masterdata/settings/LaneSO.h"
#include "play/note/NotePoolPlayerBase.h"

namespace Score::Player {

template <class TBase, class TObject>
class NoteFieldPlayer : public NotePoolPlayerBase<TBase, TObject> {
 public:
  engine::Ptr<TObject> OriginalObject;
  engine::Ptr<engine::Transform> ParentObject;

  TObject* Original() const override {
    if (OriginalObject) return OriginalObject.Get();
    engine::GameObject* source = TemplateObject();
    return source ? source->GetComponent<TObject>() : nullptr;
  }
  engine::Transform* Parent() const override { return ParentObject ? ParentObject.Get() : FieldParent(); }
  bool RentCondition(TBase& data, float /*second*/) override { return IsInsideLane(data.Second()); }

 protected:
  // The skin's template, from the play resources.
  virtual engine::GameObject* TemplateObject() const = 0;
  // The lane manager's parent of this kind.
  virtual engine::Transform* FieldParent() const = 0;
  // The chart time is nearer to the judge line than the lane's depth.
  bool IsInsideLane(float chartSecond) const {
    const Score::NoteDistanceData* distance = this->DistanceData();
    return distance && distance->GetDist(chartSecond) < SO::LaneSO::Ins()->Depth;
  }
};

}  // namespace Score::Player
