#pragma once
// UserDatas.SO.ActorDataSO: the default characters and balance.
#include "save/actor/ActorData.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas::SO {

class ActorDataSO : public SaveFileSO<ActorData> {
  TW_TYPE(ActorDataSO, SaveFileSO<ActorData>)
};

}  // namespace UserDatas::SO
