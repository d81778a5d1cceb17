/*
 * Turns the counts, combo and gauge of a finished play into a ScoreResult and updates the player's
 * records with it. CreateResult only fills the record, while MakeResult also compares it with the
 * saved best and changes statistics, experience, pair, ordeal and points. Those changes are made
 * inside one SaveChange, which is committed once at the end. The record for the result scene is
 * handed over whether or not that commit succeeds.
 */
#include "play/sequence/PlayResultMaker.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "flow/dialog/DialogManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealStateID.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/TpBonusID.h"
#include "play/gauge/PlayGauge.h"
#include "play/judge/JudgeCounter.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPair.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatus.h"
#include "save/files/SaveChange.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/result/ResultFiles.h"
#include "save/result/ScoreResult.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/userdata/UserData.h"

namespace {

using UserDatas::ScoreResult;

// The best result saved for the key, or none. Every displayed chart has a
// record in memory from the start-up load; it counts only once a play has
// made it (a play's state is never NoPlay) or a file holds it.
std::shared_ptr<ScoreResult> SavedBest(const UserDatas::ResultKey& key) {
  UserDatas::ResultFiles& files = UserDatas::ResultFiles::Ins();
  std::shared_ptr<ScoreResult> best = files.Load(key, false);
  // Three cases: no record gives none, a record with a played state is the best, and a NoPlay
  // record counts only if its file exists.
  if (!best) return nullptr;
  if (best->StatusID != ID::PlayStateID::NoPlay) return best;
  using State = UserDatas::ResultFiles::eKeyState;
  return files.GetFileStatus(key.EntryKey(), key.FilePath()) == State::Exist ? best : nullptr;
}

float ExpOf(const PlayGauge& gauge) {
  // Completion is tested before death, so a complete gauge earns CompleteExp whatever IsDeath
  // says.
  if (gauge.IsComplete()) return PlayResultMaker::CompleteExp;
  return gauge.IsDeath ? PlayResultMaker::DeathExp : PlayResultMaker::FailedExp;
}

}  // namespace

ID::PlayStateID PlayResultMaker::GetStatus(const PlayGauge& gauge, const JudgeCounter& counter) {
  if (!gauge.IsComplete()) return ID::PlayStateID::Failed;
  // The stricter grade is tested first; the other way round an all-perfect play could end as
  // FullCombo.
  if (counter.IsAllPerfect()) return ID::PlayStateID::Perfect;
  if (counter.IsFullCombo()) return ID::PlayStateID::FullCombo;
  return ID::PlayStateID::Complete;
}

std::shared_ptr<ScoreResult> PlayResultMaker::CreateResult(ID::SongID song, ID::DifficultID difficulty,
                                                           const JudgeCounter& counter, std::int32_t maxCombo,
                                                           const PlayGauge& gauge, DateTime date) {
  std::shared_ptr<ScoreResult> result = UserDatas::ResultFiles::Ins().Create();
  result->Date = date;
  result->SongID = song;
  result->DifficultID = difficulty;
  result->Score = counter.Score();
  result->MaxCombo = maxCombo;
  result->JudgeCount.CopyFrom(counter);
  // Without a player record the skill fields keep what Create gave them.
  if (UserDatas::ActorData* actor = UserData::Actor()) {
    result->SkillID = actor->SkillID();
    result->SkillLevel = actor->MainStatus()->Level;
  }
  result->GaugePoint = gauge.TotalValue();
  // Whole gauges plus the filled part of the current one: Count 2 with Value 50 of Limit 100 gives
  // 2.5.
  result->GaugeCount = gauge.Value / gauge.Limit + static_cast<float>(gauge.Count);
  result->GaugeFraction = gauge.Value;
  result->Rank = ID::RankID::GetRankID(result->Score);
  result->IsCompleted = gauge.IsComplete();
  result->StatusID = GetStatus(gauge, counter);
  result->IsDeath = gauge.IsDeath;
  result->IsQuit = false;
  return result;
}

std::shared_ptr<ScoreResult> PlayResultMaker::MakeResult(ID::SongID song, ID::DifficultID difficulty,
                                                         const JudgeCounter& counter, std::int32_t maxCombo,
                                                         std::shared_ptr<PlayGauge> gauge, DateTime date) {
  std::shared_ptr<ScoreResult> current = CreateResult(song, difficulty, counter, maxCombo, *gauge, date);
  current->IsQuit = false;
  SceneResources* resources = SceneResources::Ins();
  const ID::OrdealID ordeal = resources->OrdealID;
  // Every record of the play is saved together, or none of them.
  UserDatas::SaveChange change("PlayResult");

  // The best result; an equal score keeps the old record.
  const UserDatas::ResultKey resultKey(song, difficulty);
  // The old best is fetched before the save and held by this pointer, so the difference below is
  // still measured against the old record.
  std::shared_ptr<ScoreResult> best = SavedBest(resultKey);
  if (!best || best->Score < current->Score) UserDatas::ResultFiles::Ins().Save(resultKey, current);

  auto info = std::make_shared<ResultScene::SceneResultInfo>();
  info->Gauge = gauge;
  // A first play shows 0. Otherwise the difference may be negative: 900 after a best of 1000 gives
  // -100.
  info->BestResultDiffrence = best ? current->Score - best->Score : 0;

  const UserDatas::SongStatisticsKey statisticsKey(song, difficulty);
  UserDatas::SongStatisticsFiles& statistics = UserDatas::SongStatisticsFiles::Ins();
  // Passing true asks for a record even on the chart's first play; the result is used without a
  // null test.
  ++statistics.Load(statisticsKey, true)->PlayCompleteCount;
  statistics.Save(statisticsKey);

  UserDatas::ActorData* actor = UserData::Actor();
  if (!actor) engine::Log::Error("Play result: no player record; experience, pair and points are not given.");
  const float exp = ExpOf(*gauge);
  if (actor) {
    // Both characters get the full amount, and a level gained by either one sets IsLevelUp.
    const std::int32_t levelUps = actor->MainStatus()->AddExp(exp) + actor->PartnerStatus()->AddExp(exp);
    info->MainExp = exp;
    info->PartnerExp = exp;
    info->IsLevelUp = levelUps > 0;

    std::shared_ptr<UserDatas::ActorPair> pair = actor->MainPartnerPair();
    ++pair->PlayCompleteCount;
    pair->Affection += PairAffection;
    UserDatas::ActorPairFiles::Ins().Save(UserDatas::ActorPairKey(actor->MainID, actor->PartnerID));
  }

  if (ordeal.IsValid()) {
    std::shared_ptr<UserDatas::OrdealStatus> status =
        UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(ordeal), true);
    // Once achieved an ordeal stays so; every attempt still counts.
    const bool achieved = gauge->IsComplete() || status->StatusID == ID::OrdealStateID::Achieved;
    // A failed attempt on an ordeal achieved earlier is stored as Achieved again, not set back to
    // Occurring.
    status->UpdateID(ordeal, achieved ? ID::OrdealStateID::Achieved : ID::OrdealStateID::Occurring, true);
  }

  // The ordeal argument needs this play to complete the gauge; an ordeal achieved earlier is not
  // enough.
  std::vector<ID::TpBonusID> bonuses = ID::TpBonusID::MakeEarnedList(
      difficulty, counter.IsFullCombo(), counter.IsAllPerfect(), ordeal.IsValid() && gauge->IsComplete());
  info->LastResult = current;
  info->TPBonuses = bonuses;

  // The points total is asked of info, so its result and bonuses are filled in first. The
  // character statuses are saved here, after the experience was added above.
  if (actor) {
    actor->IncrementTP(info->GetTotalTP());
    actor->MainStatus()->Save();
    actor->PartnerStatus()->Save();
  }

  // This must follow the last Save of the play, or the later records would fall outside the
  // change.
  if (!change.Commit() && DialogManager::IsExist()) DialogManager::Add_Ok(NotSavedText);
  resources->SceneResultInfo = info;
  return current;
}

DateTime PlayResultMaker::Now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // The tm fields count years from 1900 and months from 0, hence the two additions: 124 and 0 mean
  // January 2024.
  std::tm local{};
  localtime_r(&now, &local);
  return MakeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec);
}
