/*
 * Registers the type that wraps the default launch counters.
 */
#include "save/result/StatisticsDataSO.h"

namespace UserDatas::SO {

TW_DEFINE_TYPE(StatisticsDataSO, "UserDatas.SO.StatisticsDataSO") {}

}  // namespace UserDatas::SO
