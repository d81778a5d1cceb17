#pragma once
// UserDatas.SO.ActorPairSO: the default pair record.
#include "save/actor/ActorPair.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas::SO {

class ActorPairSO : public SaveFileSO<ActorPair> {
  TW_TYPE(ActorPairSO, SaveFileSO<ActorPair>)
};

}  // namespace UserDatas::SO
