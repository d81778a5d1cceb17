/*
 * Registers the ordeal record's type and saves its state and challenge count.
 */
#include "save/progress/OrdealStatus.h"

#include "save/progress/OrdealStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(OrdealStatus, "UserDatas.OrdealStatus") {
  t.Implements<IOrdealStatus>();
  TW_FIELD(StatusID);
  TW_FIELD(ChallengesCount);
}

void OrdealStatus::UpdateID(ID::OrdealID ordealID, ID::OrdealStateID state, bool increment) {
  // Comes before the early return, which increment also bypasses, so each new count is saved.
  if (increment) ++ChallengesCount;
  if (StatusID == state && !increment) return;
  StatusID = state;
  OrdealStatusFiles::Ins().Save(OrdealStatusKey(ordealID));
}

}  // namespace UserDatas
