#pragma once
// Map.MapInfo: the layout asset of one world map, one content asset per
// MapID ("Maps/MapID/" + the value name): the background, the size of the
// scrollable content, the steps and the ways between them. It never changes
// at run time; the player's progress is kept in the map's MapStatus.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "masterdata/id/ValsetIDSO.h"
#include "masterdata/ids/EventID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/StepAttributeID.h"

namespace Map {

// One step: a node the character stands on.
class StepInfo : public engine::Reflectable {
  TW_TYPE(StepInfo, engine::Reflectable)
 public:
  std::int32_t StepID = -1;
  // Canvas units, x to the right and y downwards.
  engine::Vector2 Position{0, 0};
  ID::EventID EventID = ID::EventID::Invalid;

  // The local position in the layer of steps, whose y axis points up.
  engine::Vector2 CanvasPosition() const { return {Position.x, -Position.y}; }
  std::string ToString() const;
};

// One way between two steps; it joins them in both directions.
class WayInfo : public engine::Reflectable {
  TW_TYPE(WayInfo, engine::Reflectable)
 public:
  std::int32_t WayID = -1;
  // Price of the first arrival over this way; 0 or less is free.
  std::int32_t RequireTP = 0;
  std::int32_t InStepID = -1;
  std::int32_t OutStepID = -1;
  // Offset of the price label from the midpoint between the two steps.
  engine::Vector2 TPTextPosition{0, 0};

  bool Touches(std::int32_t stepID) const { return InStepID == stepID || OutStepID == stepID; }
  std::string ToString() const;
};

class MapInfo : public ValsetIDSO<ID::MapID> {
  TW_TYPE(MapInfo, ValsetIDSO<ID::MapID>)
 public:
  engine::AssetReferenceSprite BackImageSprite;
  engine::Vector2 Size{1920, 982};
  std::vector<StepInfo> StepInfos;
  std::vector<WayInfo> WayInfos;

  ID::MapID SourceID() const override;

  // The first step with that ID, or none. Pointers last as long as the asset.
  const StepInfo* GetStepInfo(std::int32_t stepID) const;
  // The first step whose event has that attribute; a step without an event never matches.
  const StepInfo* FindStepInfo(ID::StepAttributeID attribute) const;
  // The ways, in list order, with the step at either end.
  std::vector<const WayInfo*> GetAdjacentWays(std::int32_t stepID) const;
  // The step at the other end of each adjacent way; none where that end names no step.
  std::vector<const StepInfo*> GetAdjacentSteps(std::int32_t stepID) const;
};

}  // namespace Map
