#pragma once
// UserDatas.StatisticsData: counters across all plays
// ("Localfiles/StatisticsData.twp"): the launch counter.
#include <cstdint>

#include "framework/core/SerializableDateTime.h"
#include "save/files/UniqueSaveFileBase.h"

namespace UserDatas {

class StatisticsData : public UniqueSaveFileBase<StatisticsData> {
  TW_TYPE(StatisticsData, UniqueSaveFileBase<StatisticsData>)
 public:
  // One more at every start-up load.
  std::int32_t RanchCount = 0;
  // Kept as the preset gives them; nothing sets them.
  SerializableDateTime CurrentRanchDate;
  SerializableDateTime BeforeRanchDate;
};

// Compiled once, in StatisticsData.cpp.
extern template class UniqueSaveFileBase<StatisticsData>;

}  // namespace UserDatas
