#pragma once
// UserDatas.SO.StatisticsDataSO: the default counters (the preset's).
#include "save/files/SaveFileSO.h"
#include "save/result/StatisticsData.h"

namespace UserDatas::SO {

class StatisticsDataSO : public SaveFileSO<StatisticsData> {
  TW_TYPE(StatisticsDataSO, SaveFileSO<StatisticsData>)
};

}  // namespace UserDatas::SO
