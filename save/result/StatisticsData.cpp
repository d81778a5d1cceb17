#include "save/result/StatisticsData.h"

namespace UserDatas {

TW_DEFINE_TYPE(StatisticsData, "UserDatas.StatisticsData") {
  TW_FIELD(RanchCount);
  TW_FIELD(CurrentRanchDate);
  TW_FIELD(BeforeRanchDate);
}

}  // namespace UserDatas
