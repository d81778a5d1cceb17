#pragma once
// UserDatas.SO.ScoreResultSO: the default result (the preset's).
#include "save/files/SaveFileSO.h"
#include "save/result/ScoreResult.h"

namespace UserDatas::SO {

class ScoreResultSO : public SaveFileSO<ScoreResult> {
  TW_TYPE(ScoreResultSO, SaveFileSO<ScoreResult>)
};

}  // namespace UserDatas::SO
