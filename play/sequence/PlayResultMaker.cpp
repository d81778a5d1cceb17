// The result of a play, made by the sequence at its end and, for the
// analytics event only, when the scene is left without one.
#include "engine/core/Log.h"
#include "flow/scene/SceneResources.h"
#include "masterdata/ids/RankID.h"
#include "play/sequence/PlayScore.h"
#include "play/sequence/PlaySequence.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorStatus.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "save/userdata/UserData.h"

std::shared_ptr<UserDatas::ScoreResult> PlaySequence::CreateResult() const {
  std::shared_ptr<UserDatas::ScoreResult> result = UserDatas::ResultFiles::Ins().Create();
  if (!result) return nullptr;
  result->SongID = SongID;
  result->DifficultID = DifficultID;
  if (const PlayScore* score = PlayScore::Ins()) {
    result->Score = score->Counter.Score();
    result->MaxCombo = score->MaxCombo;
    result->JudgeCount.CopyFrom(score->Counter);
  }
  if (const UserDatas::ActorData* actor = UserData::Actor()) {
    result->SkillID = actor->SkillID();
    if (auto status = actor->MainStatus()) result->SkillLevel = status->Level;
  }
  result->GaugePoint = Gauge.TotalValue();
  result->GaugeCount = Gauge.Value / Gauge.Limit + static_cast<float>(Gauge.Count);
  result->GaugeFraction = Gauge.Value;
  result->Rank = ID::RankID::GetRankID(result->Score);
  result->IsCompleted = Gauge.IsComplete();
  result->StatusID = GetStatus();
  result->IsDeath = Gauge.IsDeath;
  return result;
}

// The saving and the hand-over to the result scene are the result unit's.
void PlaySequence::MakeResult() {
  CurrentResult = CreateResult();
  if (CurrentResult) CurrentResult->IsQuit = false;
}
