#pragma once
// UserDatas.SO.SongStatisticsSO: the default play counters (the preset's).
#include "save/files/SaveFileSO.h"
#include "save/result/SongStatistics.h"

namespace UserDatas::SO {

class SongStatisticsSO : public SaveFileSO<SongStatistics> {
  TW_TYPE(SongStatisticsSO, SaveFileSO<SongStatistics>)
};

}  // namespace UserDatas::SO
