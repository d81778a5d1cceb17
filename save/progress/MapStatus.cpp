/*
 * Registers the map and step records, finds steps by id and saves the whole world's record when a
 * step's state changes.
 */
#include "save/progress/MapStatus.h"

#include "save/progress/MapStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(MapStatus, "UserDatas.MapStatus") {
  t.Implements<IMapStatus>();
  TW_FIELD(LastStepID);
  TW_FIELD(StepStatus);
}

TW_DEFINE_TYPE(StepStatus, "UserDatas.StepStatus") {
  TW_FIELD(StepID);
  TW_FIELD(StateID);
}

UserDatas::StepStatus* MapStatus::GetStatus(std::int32_t stepID) {
  for (UserDatas::StepStatus& step : StepStatus)
    if (step.StepID == stepID) return &step;
  return nullptr;
}

// A step does not store its world, so mapID must name the one whose list holds it.
void StepStatus::UpdateID(ID::MapID mapID, ID::StepStateID state) {
  if (StateID == state) return;
  StateID = state;
  MapStatusFiles::Ins().Save(MapStatusKey(mapID));
}

}  // namespace UserDatas
