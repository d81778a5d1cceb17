#pragma once
// UserDatas.ScoreResult: the best result of one song and difficulty (set
// ResultFiles, one file per song and difficulty); the same type carries the
// result of the play that just ended.
#include <cstdint>

#include "framework/core/SerializableDateTime.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/SongID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/ResultKey.h"
#include "save/result/JudgeCounter.h"

namespace UserDatas {

class ScoreResult : public SaveFileWithKeyBase<ResultKey> {
  TW_TYPE(ScoreResult, SaveFileWithKeyBase<ResultKey>)
 public:
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Invalid;
  std::int32_t Score = 0;
  std::int32_t MaxCombo = 0;
  // A copy of the play's judge counts.
  JudgeCounter JudgeCount;
  // The rank of Score when the result was made.
  ID::RankID Rank = ID::RankID::D;
  ID::PlayStateID StatusID = ID::PlayStateID::NoPlay;
  // The gauge reached its clear requirement.
  bool IsCompleted = false;
  // The play ended with the gauge dying.
  bool IsDeath = false;
  // The player left the play before its result.
  bool IsQuit = false;
  // The character whose skills were in use, and the main character's level index.
  ID::ActorID SkillID = ID::ActorID::Invalid;
  std::int32_t SkillLevel = 0;
  // The gauge's total value, full gauges plus the current one's fill, and
  // the value inside the current gauge.
  float GaugePoint = 0;
  float GaugeCount = 0;
  float GaugeFraction = 0;
  // Local time at which the result was made.
  SerializableDateTime Date;

  // The song's level for the difficulty (its chart constant: 12.5 for a
  // stored 125); 0 without song info.
  float Level() const;
  // The rank computed from Score (not the stored Rank).
  ID::RankID GetRankID() const;
  float GetRating() const;
  float GetAchivement() const;

  // A read record names the song and difficulty of its key.
  void CheckIntegrity(const ResultKey& key) override { key.SetResultKeyData(*this); }
};

}  // namespace UserDatas
