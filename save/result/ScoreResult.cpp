/*
 * Registers a result's stored fields and derives its level, rank, rating and achievement on
 * demand.
 */
#include "save/result/ScoreResult.h"

#include "masterdata/catalogues/SongInfo.h"
#include "save/result/ResultRating.h"

namespace UserDatas {

TW_DEFINE_TYPE(ScoreResult, "UserDatas.ScoreResult") {
  TW_FIELD(SongID);
  TW_FIELD(DifficultID);
  TW_FIELD(Score);
  TW_FIELD(MaxCombo);
  TW_FIELD(JudgeCount);
  TW_FIELD(Rank);
  TW_FIELD(StatusID);
  TW_FIELD(IsCompleted);
  TW_FIELD(IsDeath);
  TW_FIELD(IsQuit);
  TW_FIELD(SkillID);
  TW_FIELD(SkillLevel);
  TW_FIELD(GaugePoint);
  TW_FIELD(GaugeCount);
  TW_FIELD(GaugeFraction);
  TW_FIELD(Date);
}

float ScoreResult::Level() const {
  std::shared_ptr<ID::SongInfo> info = SongID.SongInfo();
  // A level of 0 does not stop the rating: the formula is still called with it.
  return info ? info->GetScoreConstant(DifficultID) : 0.0f;
}

ID::RankID ScoreResult::GetRankID() const { return ID::RankID::GetRankID(Score); }

float ScoreResult::GetRating() const {
  // The rank is worked out again from Score, so the stored Rank has no influence on the rating.
  return ResultRating::Rating(static_cast<float>(Score), Level(), GetRankID(), StatusID);
}

float ScoreResult::GetAchivement() const {
  return ResultRating::Achivement(static_cast<float>(Score), Level(), GetRankID(), StatusID);
}

}  // namespace UserDatas
