#pragma once
// UserDatas.RewardStatus: whether a reward was granted (set RewardStatusFiles; the key is the reward).
#include "catalogue/world/IRewardStatus.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardStateID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/RewardStatusKey.h"

namespace UserDatas {

class RewardStatus : public SaveFileWithKeyBase<RewardStatusKey>, public IRewardStatus {
  TW_TYPE(RewardStatus, SaveFileWithKeyBase<RewardStatusKey>)
 public:
  ID::RewardStateID StatusID = ID::RewardStateID::NoAchived;

  ID::RewardStateID GetStatusID() const override { return StatusID; }
  // When the state differs: sets it and writes the reward's record.
  void UpdateID(ID::RewardID id, ID::RewardStateID state);
};

}  // namespace UserDatas
