#pragma once
// UserDatas.SO.UnlockDataSO: the default unlocks (the preset's).
#include "save/files/SaveFileSO.h"
#include "save/unlock/UnlockData.h"

namespace UserDatas::SO {

class UnlockDataSO : public SaveFileSO<UnlockData> {
  TW_TYPE(UnlockDataSO, SaveFileSO<UnlockData>)
};

}  // namespace UserDatas::SO
