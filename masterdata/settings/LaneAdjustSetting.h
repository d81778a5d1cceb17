#pragma once
// The player's lane-adjust step (Game.LaneAdjust of the settings record). The
// save layer above installs the lookup once its records are loaded; until
// then it is the step of a new record, _0.
#include <functional>

#include "masterdata/ids/ConfigLaneAdjustID.h"

namespace SO {

class LaneAdjustSetting {
 public:
  using Lookup = std::function<ID::ConfigLaneAdjustID()>;
  LaneAdjustSetting() = delete;

  static void SetLookup(Lookup lookup);
  static ID::ConfigLaneAdjustID Get();
};

}  // namespace SO
