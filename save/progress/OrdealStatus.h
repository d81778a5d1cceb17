#pragma once
// UserDatas.OrdealStatus: an ordeal's state and how many of its plays were
// finished (set OrdealStatusFiles; the key is the ordeal).
#include <cstdint>

#include "catalogue/world/IOrdealStatus.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealStateID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/OrdealStatusKey.h"

namespace UserDatas {

class OrdealStatus : public SaveFileWithKeyBase<OrdealStatusKey>, public IOrdealStatus {
  TW_TYPE(OrdealStatus, SaveFileWithKeyBase<OrdealStatusKey>)
 public:
  ID::OrdealStateID StatusID = ID::OrdealStateID::NoAchieved;
  std::int32_t ChallengesCount = 0;

  ID::OrdealStateID GetStatusID() const override { return StatusID; }
  std::int32_t GetChallengesCount() const override { return ChallengesCount; }
  // With increment one more challenge first; then, when the state differs or
  // with increment, sets it and writes the ordeal's record.
  void UpdateID(ID::OrdealID ordealID, ID::OrdealStateID state, bool increment);
};

}  // namespace UserDatas
