/*
 * Answers questions about a map's layout by walking its lists in order; nothing is indexed or
 * cached. Ways name their steps by ID, so neighbours are found by going from a step to its ways
 * and from each way to its far end. Results point into the lists, which must not be resized while
 * a result is held.
 */
#include "story/map/MapInfo.h"

#include "framework/core/NetFormat.h"

namespace Map {

TW_DEFINE_TYPE(StepInfo, "Map.StepInfo") {
  TW_FIELD(StepID);
  TW_FIELD(Position);
  TW_FIELD(EventID);
}

TW_DEFINE_TYPE(WayInfo, "Map.WayInfo") {
  TW_FIELD(WayID);
  TW_FIELD(RequireTP);
  TW_FIELD(InStepID);
  TW_FIELD(OutStepID);
  TW_FIELD(TPTextPosition);
}

TW_DEFINE_TYPE(MapInfo, "Map.MapInfo") {
  TW_FIELD(BackImageSprite);
  TW_FIELD(Size);
  TW_FIELD(StepInfos);
  TW_FIELD(WayInfos);
}

namespace {
// One decimal: 12.34 prints as 12.3.
std::string Number(float v) { return NetFormat::Format(v, "F1"); }
}  // namespace

std::string StepInfo::ToString() const {
  return std::to_string(StepID) + " : " + EventID.EnumName() + " (" + Number(Position.x) + ", " +
         Number(Position.y) + ")";
}

std::string WayInfo::ToString() const {
  return "ID:" + std::to_string(WayID) + " (" + std::to_string(InStepID) + " → " + std::to_string(OutStepID) +
         ") : " + std::to_string(RequireTP) + "TP";
}

// The ID is parsed from the asset's name, so that name must spell a MapID value.
ID::MapID MapInfo::SourceID() const { return ID::MapID::Parse(_enumName); }

const StepInfo* MapInfo::GetStepInfo(std::int32_t stepID) const {
  for (const StepInfo& step : StepInfos)
    if (step.StepID == stepID) return &step;
  return nullptr;
}

const StepInfo* MapInfo::FindStepInfo(ID::StepAttributeID attribute) const {
  for (const StepInfo& step : StepInfos)
    if (step.EventID.AttributeID() == attribute) return &step;
  return nullptr;
}

std::vector<const WayInfo*> MapInfo::GetAdjacentWays(std::int32_t stepID) const {
  std::vector<const WayInfo*> ways;
  for (const WayInfo& way : WayInfos)
    if (way.Touches(stepID)) ways.push_back(&way);
  return ways;
}

std::vector<const StepInfo*> MapInfo::GetAdjacentSteps(std::int32_t stepID) const {
  std::vector<const StepInfo*> steps;
  // For step 3, a way 3 → 5 gives step 5 and a way 2 → 3 gives step 2. Null entries are kept, so
  // the result lines up index by index with GetAdjacentWays.
  for (const WayInfo* way : GetAdjacentWays(stepID))
    steps.push_back(GetStepInfo(way->InStepID == stepID ? way->OutStepID : way->InStepID));
  return steps;
}

}  // namespace Map
