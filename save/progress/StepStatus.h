#pragma once
// UserDatas.StepStatus: one step of a world map and its state, kept inside
// the world's MapStatus.
#include <cstdint>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/StepStateID.h"

namespace UserDatas {

class StepStatus : public engine::Reflectable {
  TW_TYPE(StepStatus, engine::Reflectable)
 public:
  StepStatus() = default;
  StepStatus(std::int32_t stepID, ID::StepStateID state) : StepID(stepID), StateID(state) {}

  std::int32_t StepID = 0;
  ID::StepStateID StateID = ID::StepStateID::NoArrival;

  // When the state differs: sets it and writes the world's record.
  void UpdateID(ID::MapID mapID, ID::StepStateID state);
};

}  // namespace UserDatas
