#pragma once
// GaugeSetting: the gauge settings of the game, held by SO::GaugeSO, which
// makes its default one by the registered name "GaugeSetting". Every play
// works on a deep copy (a copy of this object copies its entries).
#include <vector>

#include "engine/core/Reflectable.h"
#include "masterdata/ids/DifficultID.h"
#include "play/gauge/GaugeInfo.h"

class GaugeSetting : public engine::Reflectable {
  TW_TYPE(GaugeSetting, engine::Reflectable)
 public:
  GaugeSetting() = default;
  GaugeSetting(const GaugeSetting&) = default;
  GaugeSetting& operator=(const GaugeSetting&) = default;

  // Points in one bar.
  float GaugeLimit = 10000.0f;
  // One entry per difficulty (Easy, Normal, Hard, Awake); the settings asset
  // fills them, a new entry has the defaults of GaugeInfo.
  std::vector<::GaugeInfo> GaugeInfos = std::vector<::GaugeInfo>(ID::DifficultID::Count());

  // The entry of the difficulty; none when the list has no such entry.
  ::GaugeInfo* GetGaugeInfo(ID::DifficultID difficulty);
  const ::GaugeInfo* GetGaugeInfo(ID::DifficultID difficulty) const;
};
