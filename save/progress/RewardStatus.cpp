/*
 * Registers the reward record's type and saves it through the reward set.
 */
#include "save/progress/RewardStatus.h"

#include "save/progress/RewardStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(RewardStatus, "UserDatas.RewardStatus") {
  t.Implements<IRewardStatus>();
  TW_FIELD(StatusID);
}

// Granting the same state twice writes once; id must be this record's own.
void RewardStatus::UpdateID(ID::RewardID id, ID::RewardStateID state) {
  if (StatusID == state) return;
  StatusID = state;
  RewardStatusFiles::Ins().Save(RewardStatusKey(id));
}

}  // namespace UserDatas
