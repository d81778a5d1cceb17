#pragma once
// SO.ResultSO: the score of a perfect play.
#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class ResultSO : public SingletonScriptableObjectAAS<ResultSO> {
  TW_TYPE(ResultSO, SingletonScriptableObjectAAS<ResultSO>)
 public:
  ResultSO() = default;
  ResultSO(const ResultSO&) = default;

  int PerfectScore = 1000000;
};

}  // namespace SO
