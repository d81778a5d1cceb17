#pragma once
// A tap: standard (0), ex-tap (1, judged more leniently) or flow tap (2).
#include <memory>

#include "engine/core/Math.h"
#include "masterdata/ids/JudgeID.h"
#include "play/score/raw/LaneBase.h"

namespace Score::Raw {

class Tap : public LaneBase {
 public:
  int ObjectType = 0;
  engine::Rect WorldRect;  // run time only: the hit area on screen

  Tap() = default;
  Tap(int grid, int start, int width) : LaneBase(grid, start, width, ID::LaneID::Center) {}
  // The lane fields and ObjectType.
  Tap(const Tap& orig) : LaneBase(orig), ObjectType(orig.ObjectType) {}
  Tap& operator=(const Tap&) = default;

  void Copy(const Tap& data) {
    LaneBase::Copy(data);
    ObjectType = data.ObjectType;
  }
  // Member-wise, the hit area included.
  std::shared_ptr<Tap> Clone() const {
    auto clone = std::make_shared<Tap>(*this);
    clone->WorldRect = WorldRect;
    return clone;
  }

  bool IsStandard() const { return ObjectType == 0; }
  bool IsExTap() const { return ObjectType == 1; }
  bool IsFlow() const { return ObjectType == 2; }

  // The hit area from the lane cache: the note widened by the note settings'
  // collision width less one lane width, centred on the note.
  void UpdateWorldRect();
  // The sound of a judgement, when note sounds are on (or forced).
  void PlaySound(ID::JudgeID judgeID, bool isForce) const;
};

}  // namespace Score::Raw
