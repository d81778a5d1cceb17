/*
 * Renders a lane event as text and mirrors it across the lanes.
 */
#include "play/score/raw/LaneBase.h"

namespace Score::Raw {

std::string LaneBase::ToString() const {
  return Base::ToString() + ", " + _laneID.EnumName() + ", " + std::to_string(_startPos) + ", " +
         std::to_string(_width);
}

void LaneBase::SetMirror() {
  // The position is mirrored for Center too; only the lane change below spares it.
  StartPos(Mirror());
  if (_laneID == ID::LaneID::Left)
    _laneID = ID::LaneID::Right;
  else if (_laneID == ID::LaneID::Right)
    _laneID = ID::LaneID::Left;
  else if (_laneID != ID::LaneID::Center)
    _laneID = ID::LaneID::Left;
}

}  // namespace Score::Raw
