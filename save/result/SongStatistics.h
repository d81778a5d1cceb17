#pragma once
// UserDatas.SongStatistics: how often one song and difficulty was played
// (set SongStatisticsFiles; the four difficulties of a song share a file).
#include <cstdint>

#include "masterdata/ids/PlayStateID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/SongStatisticsKey.h"

namespace UserDatas {

class SongStatistics : public SaveFileWithKeyBase<SongStatisticsKey> {
  TW_TYPE(SongStatistics, SaveFileWithKeyBase<SongStatisticsKey>)
 public:
  // Plays started, plays that reached their result, plays left early.
  std::int32_t PlayCount = 0;
  std::int32_t PlayCompleteCount = 0;
  std::int32_t PlayCanceledCount = 0;
  ID::PlayStateID PlaySatus = ID::PlayStateID::NoPlay;
};

}  // namespace UserDatas
