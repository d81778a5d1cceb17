#pragma once
// PlayResultMaker: turns a finished play into its result. The play sequence
// hands over what it played (song, difficulty, the play score's counts and
// highest combo, the gauge); the maker fills the result record, keeps it as
// the best of the chart when it is better, counts the play in the
// statistics, grows both characters and their pair, records an ordeal
// attempt, credits the point bonuses and leaves the hand-over record in
// SceneResources for the result scene.
//
// The records of one play are saved together (UserDatas::SaveChange): all of
// them or, when the disk refuses the change, none, in memory too; the
// player is then told, and the result scene still gets its record.
#include <cstdint>
#include <memory>

#include "framework/core/SerializableDateTime.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/SongID.h"

class JudgeCounter;
class PlayGauge;
namespace UserDatas {
class ScoreResult;
}

class PlayResultMaker {
 public:
  PlayResultMaker() = delete;

  // Experience each character gets from a play.
  static constexpr float CompleteExp = 70;
  static constexpr float FailedExp = 35;
  static constexpr float DeathExp = 0;
  // Affection a pair gains from a finished play.
  static constexpr std::int32_t PairAffection = 10;
  // Told when the play's records could not be saved.
  static constexpr const char* NotSavedText = "プレイの記録を保存できませんでした。";

  // Failed unless the gauge is complete; then Perfect, FullCombo or Complete
  // by the counts.
  static ID::PlayStateID GetStatus(const PlayGauge& gauge, const JudgeCounter& counter);

  // The play's result record (IsQuit false), made from the result set; it
  // saves nothing.
  static std::shared_ptr<UserDatas::ScoreResult> CreateResult(ID::SongID song, ID::DifficultID difficulty,
                                                              const JudgeCounter& counter, std::int32_t maxCombo,
                                                              const PlayGauge& gauge, DateTime date = Now());

  // The whole making of a finished play's result, in order: best result,
  // hand-over record, statistics, experience, pair, ordeal, bonuses, points,
  // character statuses, and SceneResources.SceneResultInfo. Returns the
  // play's result record.
  static std::shared_ptr<UserDatas::ScoreResult> MakeResult(ID::SongID song, ID::DifficultID difficulty,
                                                            const JudgeCounter& counter, std::int32_t maxCombo,
                                                            std::shared_ptr<PlayGauge> gauge, DateTime date = Now());

  // The local date and time.
  static DateTime Now();
};
