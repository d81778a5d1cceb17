/*
 * Registers the three play counters and the play state for serialization.
 */
#include "save/result/SongStatistics.h"

namespace UserDatas {

TW_DEFINE_TYPE(SongStatistics, "UserDatas.SongStatistics") {
  TW_FIELD(PlayCount);
  TW_FIELD(PlayCompleteCount);
  TW_FIELD(PlayCanceledCount);
  TW_FIELD(PlaySatus);
}

}  // namespace UserDatas
