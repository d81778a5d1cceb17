/*
 * Registers the launch counter with its two dates and instantiates the save base for them.
 */
#include "save/result/StatisticsData.h"

#include "save/files/UniqueSaveFileBaseMembers.h"

namespace UserDatas {

TW_DEFINE_TYPE(StatisticsData, "UserDatas.StatisticsData") {
  TW_FIELD(RanchCount);
  TW_FIELD(CurrentRanchDate);
  TW_FIELD(BeforeRanchDate);
}

template class UniqueSaveFileBase<StatisticsData>;

}  // namespace UserDatas
