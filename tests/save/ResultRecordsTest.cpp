// Best results, play counters and the launch counter.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "engine/storage/SaveFiles.h"
#include "masterdata/catalogues/SongInfo.h"
#include "save/result/ResultFiles.h"
#include "save/result/ResultRating.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/result/StatisticsData.h"
#include "tests/save/support/SaveTest.h"

namespace {

using namespace UserDatas;
using tw::test::SaveTest;

// The play's counter as the judgement builds it: the same two fields.
struct PlayCounter {
  // CopyFrom accepts this type although it is declared only in this test, so it goes by the field
  // names. Renaming a field here breaks that match.
  struct Counter {
    std::vector<std::int32_t> JudgeCount;
  };
  std::vector<std::int32_t> TotalJudgeCount;
  std::vector<Counter> JudgeCounts;
};

class Results : public SaveTest {
 protected:
  // The display list has to be set before Initialize, because the default keys are made from it:
  // two songs with four difficulties each give the eight keys the first test expects.
  void SetUp() override {
    ID::SongID::DisplayList({ID::SongID(5), ID::SongID(6)});
    auto preset = std::make_shared<UserDatas::SO::ScoreResultSO>();
    preset->Record.Version = "preset";
    ResultFiles::Ins().Initialize(preset, true);
  }
  // The list is static, so it is emptied here for the tests that run afterwards.
  void TearDown() override { ID::SongID::DisplayList({}); }

  // The play's result, made as the play makes it.
  static std::shared_ptr<ScoreResult> Played(std::int32_t score) {
    // Create copies the default record, including its Version "preset", but names no song. The key
    // fields have to be filled in here before the result can be filed.
    std::shared_ptr<ScoreResult> result = ResultFiles::Ins().Create();
    result->SongID = ID::SongID(5);
    result->DifficultID = ID::DifficultID::Hard;
    result->Score = score;
    return result;
  }
  // The best-keeping rule: the stored record is replaced only by a higher score.
  static bool KeepBest(const std::shared_ptr<ScoreResult>& result) {
    // With 800000 stored, another 800000 is refused by the >= and nothing is written, while 800001
    // is saved. A missing record counts as beaten by any score.
    ResultKey key(result->SongID, result->DifficultID);
    std::shared_ptr<ScoreResult> stored = ResultFiles::Ins().Load(key, false);
    if (stored && stored->Score >= result->Score) return false;
    ResultFiles::Ins().Save(key, result);
    return true;
  }

  ResultKey hard{ID::SongID(5), ID::DifficultID::Hard};
};

// Before anything is played, each key already has a record that carries its own song and
// difficulty and a score of 0.
TEST_F(Results, EveryDisplayedSongHasFourResultsAndOnlyAHigherScoreReplacesTheBest) {
  ASSERT_EQ(ResultFiles::Ins().DefaultKeys.size(), 8u);
  std::shared_ptr<ScoreResult> first = ResultFiles::Ins().Load(hard, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->SongID, ID::SongID(5));
  EXPECT_EQ(first->DifficultID, ID::DifficultID::Hard);
  EXPECT_EQ(first->Score, 0);

  std::shared_ptr<ScoreResult> own = Played(0);
  EXPECT_EQ(ResultFiles::Ins().Create()->SongID, ID::SongID::Invalid) << "a result made without a key names no song";
  EXPECT_EQ(own->Version, "preset");

  EXPECT_TRUE(KeepBest(Played(800000)));
  EXPECT_TRUE(folder.Exists(hard.FilePath()));
  // The text of the file is kept so that the refused scores can be shown to leave it untouched,
  // and not merely to return false.
  const std::string written = folder.Read(hard.FilePath());
  EXPECT_FALSE(KeepBest(Played(800000))) << "an equal score keeps the old record";
  EXPECT_FALSE(KeepBest(Played(700000)));
  EXPECT_EQ(folder.Read(hard.FilePath()), written);
  EXPECT_TRUE(KeepBest(Played(800001)));

  // Initializing again with the same default reads the stored files back, so the score checked
  // next has survived a restart.
  ResultFiles::Ins().Initialize(ResultFiles::Ins().DefaultRecord, true);
  EXPECT_EQ(ResultFiles::Ins().Load(hard, false)->Score, 800001);
}

TEST_F(Results, AStoredResultNamesTheSongAndDifficultyOfItsFile) {
  auto result = Played(123);
  // The totals are the sums over the four lists, place by place: 1+2+3+4 = 10, 0+1+1+2 = 4 and
  // 0+0+1+1 = 2.
  result->JudgeCount.CopyFrom(PlayCounter{{10, 4, 2}, {{{1, 0, 0}}, {{2, 1, 0}}, {{3, 1, 1}}, {{4, 2, 1}}}});
  ResultFiles::Ins().Save(hard, result);
  // Someone edits the file's song and difficulty.
  nlohmann::json file = engine::ParseJson(folder.Read(hard.FilePath()));
  nlohmann::json& entry = file.at("key");
  // An ID may be stored as a name or as a number, so the edit keeps whichever form it finds.
  // Either way the entry now contradicts the path, which still says song 5 on Hard.
  entry["SongID"] = entry.at("SongID").is_string() ? nlohmann::json("Dummy") : nlohmann::json(0);
  entry["DifficultID"] = entry.at("DifficultID").is_string() ? nlohmann::json("Easy") : nlohmann::json(0);
  folder.Write(hard.FilePath(), engine::DumpJson(file));
  // Without this the next read could be answered from the cache and never see the edited text.
  engine::SaveFiles::ClearCache();

  ResultFiles::Ins().Initialize(ResultFiles::Ins().DefaultRecord, true);
  std::shared_ptr<ScoreResult> read = ResultFiles::Ins().Load(hard, false);
  // The key of the file wins over the IDs inside it, while the score and the counters are still
  // taken from the content.
  EXPECT_EQ(read->SongID, ID::SongID(5));
  EXPECT_EQ(read->DifficultID, ID::DifficultID::Hard);
  EXPECT_EQ(read->Score, 123);
  EXPECT_EQ(read->JudgeCount.GetCount(ID::JudgeID::JustPlus, ID::NoteID::Flick), 1);
  EXPECT_EQ(read->JudgeCount.GetCount(ID::JudgeID::Near, ID::NoteID::Tap), 2);
  EXPECT_EQ(read->JudgeCount.TotalJudgeCount, (std::vector<std::int32_t>{10, 4, 2}));
  // An invalid judge is answered with 0 rather than with an access outside the lists.
  EXPECT_EQ(read->JudgeCount.GetCount(ID::JudgeID::Invalid, ID::NoteID::Tap), 0);
}

TEST_F(Results, LevelRankAndRatingComeFromTheSongAndTheScore) {
  // The table has one place per song ID, and only song 5 is filled; the others stay null.
  std::vector<std::shared_ptr<ID::SongInfo>> infos(ID::SongID::Count());
  infos[5] = std::make_shared<ID::SongInfo>();
  // Levels are stored in tenths and picked by difficulty: Hard is the third entry, 99, which reads
  // as 9.9, and Awake the fourth, 125, which reads as 12.5.
  infos[5]->Difficulty = DifInt(std::vector<std::int32_t>{30, 60, 99, 125});
  ID::SongID::SongInfos(infos);
  auto result = Played(1000000);
  EXPECT_FLOAT_EQ(result->Level(), 9.9f);
  result->DifficultID = ID::DifficultID::Awake;
  EXPECT_FLOAT_EQ(result->Level(), 12.5f);
  EXPECT_EQ(result->GetRankID(), ID::RankID::GetRankID(1000000));
  EXPECT_EQ(result->GetRating(), 0.0f) << "no formula installed";

  // Simple formulas make it visible which arguments arrive: 1000000 * 12.5 = 12500000 for the
  // rating, and the bare level for the achievement.
  ResultRating::Install([](float score, float level, ID::RankID, ID::PlayStateID) { return score * level; },
                        [](float, float level, ID::RankID, ID::PlayStateID) { return level; });
  EXPECT_FLOAT_EQ(result->GetRating(), 12500000.0f);
  EXPECT_FLOAT_EQ(result->GetAchivement(), 12.5f);
  // The formulas and the song table are static too, so both are put back to empty before the next
  // test.
  ResultRating::Install(nullptr, nullptr);
  ID::SongID::SongInfos(std::vector<std::shared_ptr<ID::SongInfo>>(ID::SongID::Count()));
}

TEST_F(Results, PlayCountersShareOneFilePerSongAndTheLaunchCounterIsUnique) {
  SongStatisticsFiles::Ins().Initialize(std::make_shared<UserDatas::SO::SongStatisticsSO>(), true);
  for (int d = 0; d < 4; ++d) {
    SongStatisticsKey key(ID::SongID(6), ID::DifficultID(d));
    // Loading with true hands out the live record, so it is changed in place and Save needs only
    // the key. Difficulty 0 gets 1 play and difficulty 3, Awake, gets 4.
    SongStatisticsFiles::Ins().Load(key, true)->PlayCount += d + 1;
    SongStatisticsFiles::Ins().Save(key);
  }
  // The four keys of the song share one file, so each save must keep the entries of the other
  // difficulties.
  EXPECT_EQ(engine::SaveFiles::GetFiles("Localfiles/SongStatistics").size(), 1u);
  SongStatisticsFiles::Ins().Initialize(SongStatisticsFiles::Ins().DefaultRecord, true);
  EXPECT_EQ(SongStatisticsFiles::Ins().Load(SongStatisticsKey(ID::SongID(6), ID::DifficultID::Awake), false)->PlayCount, 4);

  StatisticsData stats;
  stats.RanchCount = 3;
  // Passing a pointer writes that record instead of the live one.
  StatisticsData::Save(&stats, "");
  EXPECT_TRUE(folder.Exists("Localfiles/StatisticsData.twp"));
  EXPECT_EQ(StatisticsData::Load("", false)->RanchCount, 3);
}

}  // namespace
