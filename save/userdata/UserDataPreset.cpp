/*
 * Registers the preset's default-record assets as fields under their member names, and can hand
 * the four unique ones to their record classes as the live records. The keyed kinds' defaults are
 * left to UserData::LoadUserDatas.
 */
#include "save/userdata/UserDataPreset.h"

#include "save/result/StatisticsData.h"

namespace UserDatas {

TW_DEFINE_TYPE(UserDataPreset, "UserDatas.UserDataPreset") {
  TW_FIELD(Actor);
  TW_FIELD(Config);
  TW_FIELD(Statistics);
  TW_FIELD(Unlock);
  TW_FIELD(SongData);
  TW_FIELD(ScoreResult);
  TW_FIELD(SongStatistics);
  TW_FIELD(ActorStatus);
  TW_FIELD(ActorPair);
  TW_FIELD(MapStatus);
}

UserDataPreset::UserDataPreset() = default;

void UserDataPreset::OverwritePrimaryData() const {
  ActorData::Initialize(Actor);
  ConfigData::Initialize(Config);
  StatisticsData::Initialize(Statistics);
  UnlockData::Initialize(Unlock);
}

}  // namespace UserDatas
