#pragma once
// UserDatas.SongStatisticsFiles: the play counters, one per displayed song
// and difficulty.
#include <memory>
#include <string>

#include "framework/core/UDictionary.h"
#include "save/files/KeyedSaveFileBase.h"
#include "save/keys/SongStatisticsKey.h"
#include "save/result/SongStatistics.h"
#include "save/result/SongStatisticsSO.h"

namespace UserDatas {

class SongStatisticsDictionary : public UDictionary<std::string, std::shared_ptr<SongStatistics>> {
 public:
  using UDictionary::UDictionary;
};

class SongStatisticsFiles : public KeyedSaveFileBase<SongStatisticsFiles, SongStatistics, SongStatisticsKey,
                                                     SO::SongStatisticsSO, SongStatisticsDictionary> {
 public:
  // As the results: each displayed song in order, difficulties Easy to Awake.
  void MakeDefaultKeys() override;
};

// Compiled once, in SongStatisticsFiles.cpp.
extern template class KeyedSaveFileBase<SongStatisticsFiles, SongStatistics, SongStatisticsKey, SO::SongStatisticsSO,
    SongStatisticsDictionary>;

}  // namespace UserDatas
