#pragma once
// UserDatas.UserDataPreset: the default records, one default-record asset
// per kind. The kinds without a field here (event, ordeal, reward,
// conversation, product and item statuses) start from their constructors.
#include <memory>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"
#include "save/actor/ActorDataSO.h"
#include "save/actor/ActorPairSO.h"
#include "save/actor/ActorStatusSO.h"
#include "save/config/ConfigDataSO.h"
#include "save/progress/MapStatusSO.h"
#include "save/result/ScoreResultSO.h"
#include "save/result/SongData.h"
#include "save/result/SongStatisticsSO.h"
#include "save/result/StatisticsDataSO.h"
#include "save/unlock/UnlockDataSO.h"

namespace UserDatas {

class UserDataPreset : public engine::Asset {
  TW_TYPE(UserDataPreset, engine::Asset)
 public:
  UserDataPreset();
  UserDataPreset(const UserDataPreset&) = default;

  std::shared_ptr<SO::ActorDataSO> Actor;
  std::shared_ptr<SO::ConfigDataSO> Config;
  std::shared_ptr<SO::StatisticsDataSO> Statistics;
  std::shared_ptr<SO::UnlockDataSO> Unlock;
  std::shared_ptr<SO::SongDataSO> SongData;
  std::shared_ptr<SO::ScoreResultSO> ScoreResult;
  std::shared_ptr<SO::SongStatisticsSO> SongStatistics;
  std::shared_ptr<SO::ActorStatusSO> ActorStatus;
  std::shared_ptr<SO::ActorPairSO> ActorPair;
  std::shared_ptr<SO::MapStatusSO> MapStatus;

  // The four unique records of the preset made live; no file is read or written.
  void OverwritePrimaryData() const;
};

}  // namespace UserDatas
