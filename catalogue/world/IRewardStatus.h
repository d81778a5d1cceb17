#pragma once
// What the catalogue reads of one reward's status record (implemented by the
// save layer's record): whether the reward was granted.
#include "engine/core/TypeInfo.h"
#include "masterdata/ids/RewardStateID.h"

namespace UserDatas {

class IRewardStatus {
  TW_INTERFACE(IRewardStatus, "UserDatas.IRewardStatus")

 public:
  virtual ~IRewardStatus() = default;
  virtual ID::RewardStateID GetStatusID() const = 0;
};

}  // namespace UserDatas
