#pragma once
// UserDatas.SO.ActorStatusSO: the default character status.
#include "save/actor/ActorStatus.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas::SO {

class ActorStatusSO : public SaveFileSO<ActorStatus> {
  TW_TYPE(ActorStatusSO, SaveFileSO<ActorStatus>)
};

}  // namespace UserDatas::SO
