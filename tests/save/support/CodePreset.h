#pragma once
// A user-data preset built in code: every field a default-record asset with
// the records' own defaults.
#include <memory>

#include "save/userdata/UserDataPreset.h"

namespace tw::test {

inline std::shared_ptr<UserDatas::UserDataPreset> MakeCodePreset() {
  namespace P = UserDatas::SO;
  auto preset = std::make_shared<UserDatas::UserDataPreset>();
  preset->Actor = std::make_shared<P::ActorDataSO>();
  preset->Config = std::make_shared<P::ConfigDataSO>();
  preset->Statistics = std::make_shared<P::StatisticsDataSO>();
  preset->Unlock = std::make_shared<P::UnlockDataSO>();
  preset->SongData = std::make_shared<P::SongDataSO>();
  preset->ScoreResult = std::make_shared<P::ScoreResultSO>();
  preset->SongStatistics = std::make_shared<P::SongStatisticsSO>();
  preset->ActorStatus = std::make_shared<P::ActorStatusSO>();
  preset->ActorPair = std::make_shared<P::ActorPairSO>();
  preset->MapStatus = std::make_shared<P::MapStatusSO>();
  return preset;
}

}  // namespace tw::test
