#pragma once
// ResultScene.SceneResultInfo: what a finished play hands to the result
// scene. The play makes one per finished play and leaves it in
// SceneResources; the result scene only reads it. It also counts the points
// the play earns, so the balance credited and the total shown always agree.
#include <cstdint>
#include <memory>
#include <vector>

#include "masterdata/ids/TpBonusID.h"

class PlayGauge;
namespace UserDatas {
class ScoreResult;
}

namespace ResultScene {

class SceneResultInfo {
 public:
  // The finished play's gauge, kept alive by the record.
  std::shared_ptr<PlayGauge> Gauge;
  // This play's result.
  std::shared_ptr<UserDatas::ScoreResult> LastResult;
  // This play's score minus the best saved before it; 0 when none was saved.
  std::int32_t BestResultDiffrence = 0;
  // The main character or the partner gained a level.
  bool IsLevelUp = false;
  float MainExp = 0;
  float PartnerExp = 0;
  // The point bonuses earned, in the order granted.
  std::vector<ID::TpBonusID> TPBonuses;

  // The record SceneResources holds; none when no play has finished since
  // the last play load.
  static std::shared_ptr<SceneResultInfo> Ins();

  // One point per filled gauge, every bonus's Amount, then each ordeal
  // bonus's share of the gauge count. Summed wide and held within the int
  // range, so content amounts cannot overflow it; 0 without a result.
  std::int32_t GetTotalTP() const;
};

}  // namespace ResultScene
