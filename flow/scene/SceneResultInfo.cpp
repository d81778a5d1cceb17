/*
 * Finds the finished play's record in the scene hand-over and adds up the points it earned.
 */
#include "flow/scene/SceneResultInfo.h"

#include <algorithm>
#include <limits>

#include "flow/scene/SceneResources.h"
#include "masterdata/ids/TpBonusRecord.h"
#include "save/result/ScoreResult.h"

namespace ResultScene {

std::shared_ptr<SceneResultInfo> SceneResultInfo::Ins() { return SceneResources::Ins()->SceneResultInfo; }

std::int32_t SceneResultInfo::GetTotalTP() const {
  if (!LastResult) return 0;
  const float gaugeCount = LastResult->GaugeCount;
  // The fraction is dropped for the base points only: a count of 2.7 gives 2 points, while
  // GetGaugeShare below still receives 2.7.
  std::int64_t total = static_cast<std::int32_t>(gaugeCount);
  for (ID::TpBonusID bonus : TPBonuses) total += bonus.Amount();
  for (ID::TpBonusID bonus : TPBonuses) total += bonus.GetGaugeShare(gaugeCount);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace ResultScene
