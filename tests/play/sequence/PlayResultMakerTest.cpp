// The making of a finished play's result over a real data folder: the best
// result per chart, experience, pair, statistics and ordeal, the point
// bonuses and balance, what a second start reads back, and what a write
// that fails leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/characters/ExpTable.h"
#include "engine/assets/AssetStore.h"
#include "engine/storage/FileSystem.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SceneResultInfo.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/PlayStateRecord.h"
#include "masterdata/ids/RankRecord.h"
#include "masterdata/ids/TpBonusID.h"
#include "masterdata/ids/TpBonusRecord.h"
#include "play/gauge/PlayGauge.h"
#include "play/judge/JudgeCounter.h"
#include "play/rating/RatingManager.h"
#include "play/sequence/PlayResultMaker.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/files/SaveChange.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/result/ResultFiles.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"
#include "tests/catalogue/support/ScopedTable.h"
#include "tests/save/support/KillMoments.h"
#include "tests/save/support/PresetContent.h"
#include "tests/save/support/UserDataTest.h"

namespace {

namespace fs = std::filesystem;
using ID::DifficultID;
using ID::TpBonusID;
using UserDatas::ScoreResult;
using Bonuses = std::vector<TpBonusID>;

const ID::SongID kResultSong(1);
const ID::OrdealID kOrdeal(7);

// Grades of a play on a chart of as many taps as the grades add up to.
struct Grades {
  // The fields are filled by position, so {0, 60, 20, 20} is no JustPlus, 60 Just, 20 Near and 20
  // Miss. JustPlus and Just both score in full, Near half and Miss nothing: that play scores
  // 700000 of 1000000.
  int justPlus = 0, just = 0, nearGrade = 0, miss = 0;
};

// The gauge at the end of a play: three bars complete it.
struct Ending {
  // A bar holds 10000, so {3, 2500} is 3.25 bars. The short form {3} means exactly three bars and
  // a player still alive.
  int count = 0;
  float value = 0;
  bool death = false;
};

// Each test plays through Play(), then looks at the live records, and calls LoadUserData() again
// when it wants the values that came back from disk. A check made before that second load says
// nothing about the files.
class ResultMaking : public tw::test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    // The content has to be on disk before the asset store opens its folder, and the user data is
    // loaded last, when the tables are in place.
    tw::test::PresetContent::Write(content);
    ASSERT_TRUE(engine::AssetStore::Current()->Open(content.Dir()));
    // Level index 0 needs 50 points, every later level 1000.
    ID::ActorID::MakeConstructorCaches();
    // All valid actors share this one table, so main and partner level up at the same totals; rows
    // with a negative number get none. The lambda holds its own reference, so the table outlives
    // SetUp.
    auto table = std::make_shared<ExpTable>();
    table->Experiences.assign(20, 1000);
    table->Experiences[0] = 50;
    actors = std::make_unique<tw::test::ScopedTable<ID::ActorID>>(
        [table](int n, ID::ActorRecord& row) { row.ExpTable = n >= 0 ? table : nullptr; });
    LoadUserData();
    // The ordeal lives in a singleton that one test can leave set for the next; without this reset
    // an ordinary play would count as an attempt.
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
  }
  void TearDown() override {
    // The rating test installs a lookup that would otherwise stay in force for later tests.
    RatingManager::SetResultLookup({});
    // Tests change statuses directly in memory, so the cache is emptied to keep a level or
    // experience from reaching the next test.
    UserDatas::ActorStatusFiles::Ins().Cache.Clear();
    UserDataTest::TearDown();
  }

  // A start of the game: every record read from the data folder.
  void LoadUserData() {
    UserDataManager* manager = UserDataManager::Ins();
    bool done = false;
    // The load is a coroutine that advances only as frames are stepped; done is set after the
    // nested load has run to its end.
    manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
      co_yield manager->Load();
      done = true;
    }));
    // The frame limit turns a load that never ends into a failed assertion instead of a hung test.
    for (int frame = 0; frame < 100 && !done; ++frame) Step();
    ASSERT_TRUE(done);
    ASSERT_NE(UserData::Actor(), nullptr);
  }

  // The header announces as many taps as grades are added, so the chart is fully judged and the
  // score is a share of exactly these notes. Misses belong to the total too: 70 Just and 30 Miss
  // give 700000.
  static JudgeCounter Counter(const Grades& g) {
    Score::Header header;
    *header.JudgeCount = {g.justPlus + g.just + g.nearGrade + g.miss, 0, 0};
    JudgeCounter counter;
    counter.Initialize(header);
    const std::pair<ID::JudgeID, int> grades[] = {
        {ID::JudgeID::JustPlus, g.justPlus}, {ID::JudgeID::Just, g.just}, {ID::JudgeID::Near, g.nearGrade},
        {ID::JudgeID::Miss, g.miss}};
    for (auto [grade, n] : grades)
      for (int i = 0; i < n; ++i) counter.Add(grade, ID::NoteID::Tap);
    return counter;
  }
  // The gauge's end state is set directly, independent of the grades. That lets a test pair a full
  // combo with a gauge that was not filled.
  static std::shared_ptr<PlayGauge> Gauge(DifficultID difficulty, const Ending& end) {
    auto gauge = std::make_shared<PlayGauge>();
    gauge->DifficultID = difficulty;
    gauge->Count = end.count;
    gauge->Value = end.value;
    gauge->IsDeath = end.death;
    return gauge;
  }

  // One finished play; returns what it handed to the result scene.
  std::shared_ptr<ResultScene::SceneResultInfo> Play(DifficultID difficulty, const Grades& grades, const Ending& end,
                                                     int day = 1, ID::SongID song = kResultSong) {
    const JudgeCounter counter = Counter(grades);
    // The combo is 7 whatever the grades are, which is the MaxCombo a test later reads back. The
    // day is what tells the records of otherwise similar plays apart.
    std::shared_ptr<ScoreResult> made = PlayResultMaker::MakeResult(
        song, difficulty, counter, 7, Gauge(difficulty, end), MakeDateTime(2024, 5, day, 12));
    std::shared_ptr<ResultScene::SceneResultInfo> info = ResultScene::SceneResultInfo::Ins();
    EXPECT_NE(info, nullptr);
    // EXPECT_NE does not stop the function, and ASSERT cannot be used in one that returns a value,
    // so the pointer is tested before use and a null goes back to the caller.
    if (info) {
      EXPECT_EQ(info->LastResult, made);
    }
    return info;
  }

  // This returns the live record rather than a copy: after a new best it is the very object the
  // play handed over, and tests compare the pointers.
  static std::shared_ptr<ScoreResult> Best(DifficultID difficulty, ID::SongID song = kResultSong) {
    return UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(song, difficulty), false);
  }
  // The raw file text shows whether anything was written at all; it is empty when the chart has no
  // file yet.
  std::string BestFile(DifficultID difficulty) const {
    return folder.Read(UserDatas::ResultKey(kResultSong, difficulty).FilePath());
  }
  // The status is the live one, so a change made through the pointer is seen by the next play.
  static std::shared_ptr<UserDatas::ActorStatus> Status(ID::ActorID actor) {
    return UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(actor), true);
  }
  // Tests check this next to UserData::Actor()->TP, so the stored and the live balance are each
  // covered.
  static std::int32_t StoredTP() { return UserDatas::ActorData::Load("", false)->TP; }

  tw::test::TempContent content;
  // This one is built in SetUp because it needs the actor caches made there, while bonusAmounts is
  // built with the fixture, before SetUp runs.
  std::unique_ptr<tw::test::ScopedTable<ID::ActorID>> actors;
  // Amounts 1, 2, 4, ... by value, so every sum tells its bonuses apart.
  tw::test::ScopedTable<TpBonusID> bonusAmounts{[](int n, ID::TpBonusRecord& row) { row.Amount = n >= 0 ? 1 << n : 0; }};
};

TEST_F(ResultMaking, TheBestIsKeptUnlessAPlayScoresHigherAndTheDifferenceIsReported) {
  // The quit play's record alone writes nothing.
  TakeWritten();
  const JudgeCounter quitCounts = Counter({0, 10, 0, 0});
  // CreateResult only builds the record; saving and the result scene belong to MakeResult, which
  // Play() calls.
  PlayResultMaker::CreateResult(kResultSong, DifficultID::Normal, quitCounts, 10, *Gauge(DifficultID::Normal, {}));
  EXPECT_TRUE(TakeWritten().empty());
  ASSERT_TRUE(BestFile(DifficultID::Normal).empty()) << "the start-up load keeps results in memory only";

  struct Case {
    const char* what;
    Grades grades;
    int day;
    int difference;
    bool replaces;
  };
  // The order matters, as each row meets the best left by the rows before it. The first play sets
  // 700000; 60 Just and 20 Near equal it, so the difference is 0 and the older record stays;
  // 500000 gives -200000; 900000 is still measured against 700000 and gives 200000.
  const Case cases[] = {
      {"a first play", {0, 70, 0, 30}, 1, 0, true},
      {"an equal score with other counts", {0, 60, 20, 20}, 2, 0, false},
      {"a lower score", {0, 50, 0, 50}, 3, -200000, false},
      {"a higher score", {0, 90, 0, 10}, 4, 200000, true},
  };
  for (const Case& c : cases) {
    // File and record are taken before the play, since a new best replaces both.
    const std::string before = BestFile(DifficultID::Normal);
    const std::shared_ptr<ScoreResult> oldBest = Best(DifficultID::Normal);
    auto info = Play(DifficultID::Normal, c.grades, {3}, c.day);
    ASSERT_NE(info, nullptr) << c.what;
    // The start-up load already holds a record in memory, yet the first play reports 0 and not its
    // whole 700000.
    EXPECT_EQ(info->BestResultDiffrence, c.difference) << c.what;
    EXPECT_EQ(info->LastResult->Date.Value, MakeDateTime(2024, 5, c.day, 12)) << c.what;
    if (c.replaces) {
      EXPECT_EQ(Best(DifficultID::Normal), info->LastResult) << c.what;
      EXPECT_NE(BestFile(DifficultID::Normal), before) << c.what;
    } else {
      EXPECT_EQ(Best(DifficultID::Normal), oldBest) << c.what;
      EXPECT_EQ(BestFile(DifficultID::Normal), before) << c.what << ": the old record, date and counts too";
    }
  }
  // From here the values come from the file, which must hold the fourth play and not the last
  // equal or lower one.
  LoadUserData();
  const std::shared_ptr<ScoreResult> best = Best(DifficultID::Normal);
  EXPECT_EQ(best->Score, 900000);
  EXPECT_EQ(best->Date.Value, MakeDateTime(2024, 5, 4, 12));
  EXPECT_EQ(best->JudgeCount.GetCount(ID::JudgeID::Just, ID::NoteID::Tap), 90);
  EXPECT_EQ(best->MaxCombo, 7);
  EXPECT_EQ(best->StatusID, ID::PlayStateID::Complete);

  // A first play that scores nothing is still saved, and still reports 0.
  auto died = Play(DifficultID::Easy, {0, 0, 0, 40}, {0, 0, true});
  EXPECT_EQ(died->BestResultDiffrence, 0);
  EXPECT_FALSE(BestFile(DifficultID::Easy).empty());
  LoadUserData();
  // Both the failed state and the death flag have to survive the reload.
  EXPECT_EQ(Best(DifficultID::Easy)->StatusID, ID::PlayStateID::Failed);
  EXPECT_TRUE(Best(DifficultID::Easy)->IsDeath);
}

TEST_F(ResultMaking, TheResultRecordIsFilledFromTheCountsAndTheGauge) {
  // The level is raised in memory only, which is enough for the play to copy it into SkillLevel.
  Status(ID::ActorID::Marbelle)->Level = 4;
  auto info = Play(DifficultID::Hard, {10, 60, 20, 10}, {3, 2500});
  const ScoreResult& r = *info->LastResult;
  EXPECT_EQ(r.SongID, kResultSong);
  EXPECT_EQ(r.DifficultID, DifficultID::Hard);
  // 10 JustPlus, 60 Just and half of 20 Near make 80 of 100 notes, so JustPlus adds nothing over
  // Just here.
  EXPECT_EQ(r.Score, 800000);
  EXPECT_EQ(r.Rank, ID::RankID(ID::RankID::GetRankID(800000)));
  EXPECT_EQ(r.StatusID, ID::PlayStateID::Complete);
  EXPECT_TRUE(r.IsCompleted);
  EXPECT_FALSE(r.IsDeath);
  EXPECT_FALSE(r.IsQuit);
  EXPECT_EQ(r.SkillID, ID::ActorID::Marbelle);
  EXPECT_EQ(r.SkillLevel, 4);
  // The three gauge values are one amount in different forms: 3 * 10000 + 2500 = 32500 points,
  // which is 3.25 bars with 2500 in the unfinished one.
  EXPECT_FLOAT_EQ(r.GaugePoint, 32500);
  EXPECT_FLOAT_EQ(r.GaugeCount, 3.25f);
  EXPECT_FLOAT_EQ(r.GaugeFraction, 2500);
  EXPECT_EQ(r.JudgeCount.GetCount(ID::JudgeID::Miss, ID::NoteID::Tap), 10);
  EXPECT_EQ(info->Gauge->Count, 3);

  struct Case {
    Grades grades;
    Ending end;
    ID::PlayStateID state;
  };
  // The gauge is decided first: without three bars the play is Failed whatever its grades. Above
  // that, a single miss gives Complete, a Near without misses FullCombo, and nothing below Just
  // Perfect.
  const Case states[] = {
      {{0, 90, 10, 0}, {2}, ID::PlayStateID::Failed},  // a full combo that did not fill the gauge
      {{0, 90, 10, 0}, {3}, ID::PlayStateID::FullCombo},
      {{20, 80, 0, 0}, {4}, ID::PlayStateID::Perfect},
      {{0, 99, 0, 1}, {3}, ID::PlayStateID::Complete},
  };
  for (const Case& c : states)
    EXPECT_EQ(Play(DifficultID::Easy, c.grades, c.end)->LastResult->StatusID, c.state) << c.state.EnumName();
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0);
}

TEST_F(ResultMaking, ExperienceFollowsTheGaugeForBothCharacters) {
  struct Case {
    const char* what;
    Ending end;
    float exp;
    bool levelUp;
  };
  // Level index 0 needs 50: 35 stays below it, 35 + 70 passes it.
  const Case cases[] = {
      {"a died play", {1, 5000, true}, 0, false},
      {"a failed play that lived", {2, 9000}, 35, false},
      {"a complete play", {3}, 70, true},
  };
  // The experience adds up over the cases: 0, then 35, then 105. Only the last step crosses the 50
  // of level index 0, so the cases cannot be reordered.
  float total = 0;
  for (const Case& c : cases) {
    auto info = Play(DifficultID::Normal, {0, 50, 0, 50}, c.end);
    total += c.exp;
    EXPECT_EQ(info->MainExp, c.exp) << c.what;
    EXPECT_EQ(info->PartnerExp, c.exp) << c.what;
    EXPECT_EQ(info->IsLevelUp, c.levelUp) << c.what;
    for (ID::ActorID actor : {ID::ActorID::Marbelle, ID::ActorID::Pelwyn})
      EXPECT_EQ(Status(actor)->TotalExp, total) << c.what;
  }
  LoadUserData();
  for (ID::ActorID actor : {ID::ActorID::Marbelle, ID::ActorID::Pelwyn}) {
    // Of the 105 points, 50 pay for the first level and 55 remain towards the next, which needs
    // 1000.
    EXPECT_EQ(Status(actor)->TotalExp, 105) << actor.EnumName();
    EXPECT_EQ(Status(actor)->Level, 1) << actor.EnumName();
    EXPECT_EQ(Status(actor)->Exp, 55) << actor.EnumName();
  }
}

TEST_F(ResultMaking, StatisticsPairAndOrdealCountEveryFinishedPlay) {
  SceneResources::Ins()->OrdealID = kOrdeal;
  Play(DifficultID::Hard, {0, 90, 0, 10}, {3});
  LoadUserData();
  auto ordeal = UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(kOrdeal), false);
  EXPECT_EQ(ordeal->StatusID, ID::OrdealStateID::Achieved);
  EXPECT_EQ(ordeal->ChallengesCount, 1);

  // The ordeal is still set after the reload, so this failed play is its second attempt; the next
  // one is made with the ordeal taken away.
  Play(DifficultID::Hard, {0, 50, 0, 50}, {1});
  SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
  Play(DifficultID::Hard, {0, 50, 0, 50}, {1});
  LoadUserData();
  auto stats =
      UserDatas::SongStatisticsFiles::Ins().Load(UserDatas::SongStatisticsKey(kResultSong, DifficultID::Hard), false);
  EXPECT_EQ(stats->PlayCompleteCount, 3);
  EXPECT_EQ(stats->PlayCount, 0) << "plays are counted when they load, not here";
  auto pair = UserDatas::ActorPairFiles::Ins().Load(ID::ActorID::Marbelle, ID::ActorID::Pelwyn, false);
  EXPECT_EQ(pair->PlayCompleteCount, 3);
  // Each finished play adds 10 affection, cleared or not.
  EXPECT_EQ(pair->Affection, 30);
  EXPECT_EQ(pair->PlayCount, 0);
  ordeal = UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(kOrdeal), false);
  EXPECT_EQ(ordeal->StatusID, ID::OrdealStateID::Achieved) << "a failed attempt does not take it back";
  EXPECT_EQ(ordeal->ChallengesCount, 2) << "the play outside the ordeal is no attempt";
}

// Two attempts at an ordeal, each cleared or failed: once achieved it stays
// so on file, and both attempts count.
TEST_F(ResultMaking, AnAchievedOrdealStaysAchievedAndEveryAttemptCounts) {
  struct Case {
    bool first, second;
    ID::OrdealStateID state;
  };
  const Case cases[] = {
      {false, false, ID::OrdealStateID::Occurring},
      {false, true, ID::OrdealStateID::Achieved},
      {true, false, ID::OrdealStateID::Achieved},
      {true, true, ID::OrdealStateID::Achieved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first ? "cleared" : "failed") + ", then " + (c.second ? "cleared" : "failed"));
    // An emptied folder followed by a fresh load gives each case an ordeal without attempts;
    // otherwise one achieved in an earlier case would decide the later ones.
    tw::test::PutFolder(folder.Path(), {});
    LoadUserData();
    SceneResources::Ins()->OrdealID = kOrdeal;
    // Both plays have the same grades and score, so three bars against one is all that separates
    // cleared from failed.
    Play(DifficultID::Hard, {0, 90, 0, 10}, {c.first ? 3 : 1});
    Play(DifficultID::Hard, {0, 90, 0, 10}, {c.second ? 3 : 1});
    SceneResources::Ins()->OrdealID = ID::OrdealID::Invalid;
    LoadUserData();
    auto ordeal = UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(kOrdeal), false);
    ASSERT_NE(ordeal, nullptr);
    EXPECT_EQ(ordeal->StatusID, c.state);
    EXPECT_EQ(ordeal->ChallengesCount, 2);
  }
}

// The bonuses a play earns, and the balance that grows by the play's total:
// one point per filled bar (3 at 3.5 bars), the amounts (1 << value) and the
// ordeal shares (Easy 3, Normal 5, Hard 6).
TEST_F(ResultMaking, BonusesByDifficultyCountsAndOrdealAndThePointsTheyEarn) {
  using T = TpBonusID;
  struct Case {
    DifficultID difficulty;
    Grades grades;
    bool ordeal;
    Ending end;
    Bonuses earned;
    int total;
  };
  const Ending complete{3, 5000};
  // The single miss in missed rules out the full combo and perfect bonuses, which leaves an ordeal
  // row with the ordeal's bonus alone.
  const Grades allPerfect{40, 60, 0, 0}, fullCombo{0, 90, 10, 0}, missed{0, 99, 0, 1};
  // Easy has no full combo bonus, and an all-perfect play on the other difficulties earns both
  // bonuses. Awake has no ordeal bonus of its own and takes Hard's: 3 bars + 32 + 64 + 2048 + a
  // share of 6 = 2153.
  const Case cases[] = {
      {DifficultID::Easy, fullCombo, false, complete, {}, 3},
      {DifficultID::Easy, allPerfect, false, complete, {T::PF_Easy}, 3 + 1},
      {DifficultID::Normal, fullCombo, false, complete, {T::FC_Normal}, 3 + 2},
      {DifficultID::Normal, allPerfect, false, complete, {T::FC_Normal, T::PF_Normal}, 3 + 2 + 4},
      {DifficultID::Hard, fullCombo, false, {1}, {T::FC_Hard}, 1 + 8},  // no clear needed
      {DifficultID::Hard, allPerfect, false, complete, {T::FC_Hard, T::PF_Hard}, 3 + 8 + 16},
      {DifficultID::Awake, fullCombo, false, complete, {T::FC_Awake}, 3 + 32},
      {DifficultID::Awake, allPerfect, false, complete, {T::FC_Awake, T::PF_Awake}, 3 + 32 + 64},
      {DifficultID::Easy, missed, true, complete, {T::Ordeal_Easy}, 3 + 512 + 3},
      {DifficultID::Normal, missed, true, complete, {T::Ordeal_Normal}, 3 + 1024 + 5},
      {DifficultID::Hard, missed, true, complete, {T::Ordeal_Hard}, 3 + 2048 + 6},
      {DifficultID::Awake, missed, true, complete, {T::Ordeal_Hard}, 3 + 2048 + 6},
      {DifficultID::Awake, missed, true, {2, 9999}, {}, 2},  // an ordeal not cleared
      {DifficultID::Awake, allPerfect, true, complete, {T::FC_Awake, T::PF_Awake, T::Ordeal_Hard},
       3 + 32 + 64 + 2048 + 6},
      {DifficultID::Easy, missed, false, {0, 9000}, {}, 0},
  };
  for (const Case& c : cases) {
    const std::string what = c.difficulty.EnumName() + " " + std::to_string(c.total);
    SceneResources::Ins()->OrdealID = c.ordeal ? kOrdeal : ID::OrdealID::Invalid;
    // The balance carries over from case to case, so each is checked by its growth.
    const std::int32_t before = UserData::Actor()->TP;
    auto info = Play(c.difficulty, c.grades, c.end);
    // The vectors are compared in order: full combo, perfect, then ordeal.
    EXPECT_EQ(info->TPBonuses, c.earned) << what;
    EXPECT_EQ(info->GetTotalTP(), c.total) << what;
    EXPECT_EQ(UserData::Actor()->TP, before + c.total) << what;
    EXPECT_EQ(StoredTP(), before + c.total) << what;
  }
}

TEST_F(ResultMaking, TheBalanceStopsAtItsLimit) {
  UserData::Actor()->SetTP(UserDatas::ActorData::MaxTP - 5);
  auto info = Play(DifficultID::Hard, {40, 60, 0, 0}, {3});
  // The play still reports all 27 points it earned although only 5 fit under the limit; the cap
  // applies to the balance, not to the report.
  EXPECT_EQ(info->GetTotalTP(), 3 + 8 + 16);
  EXPECT_EQ(UserData::Actor()->TP, UserDatas::ActorData::MaxTP);
  EXPECT_EQ(StoredTP(), UserDatas::ActorData::MaxTP);
}

TEST_F(ResultMaking, ASecondStartReadsTheSavedResultForTheBestAndTheRating) {
  tw::test::ScopedTable<ID::RankID> ranks{[](int n, ID::RankRecord& row) {
    const int borders[] = {0, 700000, 800000, 850000, 900000, 950000, 970000, 980000, 990000, 1000000};
    if (n >= 0) row.Border = borders[n];
    row.RatingWeight = 1.0f;
  }};
  tw::test::ScopedTable<ID::PlayStateID> states{[](int n, ID::PlayStateRecord& row) {
    const float weights[] = {0, 0.8f, 1.0f, 1.05f, 1.1f};
    if (n >= 0) row.RatingWeight = weights[n];
  }};
  // The rating reads through the same result files that a play saves to, so after a second start
  // it depends on what was really stored.
  RatingManager::SetResultLookup([](ID::SongID song, DifficultID d) -> std::optional<RatingManager::SavedResult> {
    auto result = UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(song, d), false);
    if (!result) return std::nullopt;
    return RatingManager::SavedResult{result->Score, result->StatusID};
  });
  RatingManager::CalculateRatings();
  EXPECT_EQ(RatingManager::Rating, 0.0f);

  const std::int32_t tp = UserData::Actor()->TP;
  Play(DifficultID::Hard, {0, 90, 10, 0}, {3});
  LoadUserData();
  const std::shared_ptr<ScoreResult> best = Best(DifficultID::Hard);
  EXPECT_EQ(best->Score, 950000);
  EXPECT_EQ(best->StatusID, ID::PlayStateID::FullCombo);
  // Three filled bars and the 8 of FC_Hard.
  EXPECT_EQ(UserData::Actor()->TP, tp + 3 + 8);

  RatingManager::CalculateRatings();
  const float expected = RatingManager::GetRating(RatingManager::SavedResult{950000, ID::PlayStateID::FullCombo}, 9.5f);
  // Without this check the comparison below would also pass if both ratings were zero.
  EXPECT_GT(expected, 0.0f);
  EXPECT_FLOAT_EQ(RatingManager::Rating, expected);
}

// Each write of a play's result, made to fail for good: the play still
// hands its record over; once the disk is back, the next start finishes
// it from its journal (or it was never saved, and then nothing of it is
// kept), and nothing is counted twice.
TEST_F(ResultMaking, AWriteThatFailsLeavesThePlayOnceOrNotAtAll) {
  SceneResources::Ins()->OrdealID = kOrdeal;
  // The journal comes first because it is the one write whose failure loses the play. The others
  // are record files whose new content the journal already holds.
  const std::string failingFiles[] = {
      UserDatas::SaveChange::JournalPath(),
      UserDatas::ResultKey(kResultSong, DifficultID::Hard).FilePath(),
      UserDatas::SongStatisticsKey(kResultSong, DifficultID::Hard).FilePath(),
      UserDatas::ActorPairKey(ID::ActorID::Marbelle, ID::ActorID::Pelwyn).FilePath(),
      UserDatas::OrdealStatusKey(kOrdeal).FilePath(),
      "Localfiles/ActorData.twp",
      UserDatas::ActorStatusKey(ID::ActorID::Pelwyn).FilePath(),
  };
  // Three bars, the ordeal's amount and its share of the bars.
  const std::int32_t kPerPlay = 3 + 2048 + 6;
  std::string failing;
  // Setting a null hook returns the one the fixture installed; it is kept so that the new hook can
  // pass renames on to it.
  auto recording = engine::FileSystem::SetBeforeRenameHook(nullptr);
  engine::FileSystem::SetBeforeRenameHook([&](const fs::path& temporary, const fs::path& target) {
    // Throwing before the rename leaves the target file with its old content, as a full disk
    // would.
    if (fs::relative(target, folder.Path()).generic_string() == failing) throw std::runtime_error("disk full");
    recording(temporary, target);
  });

  // Only saved plays are counted. This number also raises the score by 10000 a time, so after the
  // journal's failure the next play scores 500000 again and is still a new best, since the first
  // was not kept.
  int plays = 0;
  for (const std::string& file : failingFiles) {
    SCOPED_TRACE(file + " failing");
    // The values before the play are read while writes still work, because the checks after the
    // restart are relative to them.
    const int challenges =
        UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(kOrdeal), true)->ChallengesCount;
    const std::int32_t balance = UserData::Actor()->TP;
    const std::int32_t best = Best(DifficultID::Hard)->Score;
    failing = file;
    log->Clear();
    // Each play scores higher, so each is a new best.
    auto info = Play(DifficultID::Hard, {0, 50 + plays, 0, 50 - plays}, {3});
    ASSERT_NE(info, nullptr);
    EXPECT_GE(log->Count(engine::LogLevel::Error), 1);
    const bool saved = file != UserDatas::SaveChange::JournalPath();
    // The disk has to work again before the reload, as that start writes the journalled records to
    // their files.
    failing.clear();
    LoadUserData();
    if (saved) ++plays;
    EXPECT_EQ(UserData::Actor()->TP, balance + (saved ? kPerPlay : 0)) << "credited once or not at all";
    EXPECT_EQ(UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(kOrdeal), false)->ChallengesCount,
              challenges + (saved ? 1 : 0));
    EXPECT_EQ(Best(DifficultID::Hard)->Score, saved ? info->LastResult->Score : best);
  }
  // The hook refers to local variables of this test, so the fixture's own goes back before they
  // are gone.
  engine::FileSystem::SetBeforeRenameHook(recording);
  auto stats =
      UserDatas::SongStatisticsFiles::Ins().Load(UserDatas::SongStatisticsKey(kResultSong, DifficultID::Hard), false);
  // Seven files fail in turn and the journal's play is lost, so six plays remain, with 60
  // affection and 420 experience for each character.
  EXPECT_EQ(stats->PlayCompleteCount, plays);
  auto pair = UserDatas::ActorPairFiles::Ins().Load(ID::ActorID::Marbelle, ID::ActorID::Pelwyn, false);
  EXPECT_EQ(pair->PlayCompleteCount, plays);
  EXPECT_EQ(pair->Affection, 10 * plays);
  for (ID::ActorID actor : {ID::ActorID::Marbelle, ID::ActorID::Pelwyn})
    EXPECT_EQ(Status(actor)->TotalExp, 70.0f * static_cast<float>(plays)) << actor.EnumName();
}

// What a play with an ordeal changes, from the live records.
tw::test::Values PlayRecords() {
  // These values are read from the live records, so the same list serves right after a play and
  // after a restart, and the helpers can compare the two.
  UserDatas::ActorData* actor = UserData::Actor();
  auto ordeal = UserDatas::OrdealStatusFiles::Ins().Load(UserDatas::OrdealStatusKey(kOrdeal), true);
  auto best = UserDatas::ResultFiles::Ins().Load(UserDatas::ResultKey(kResultSong, DifficultID::Hard), true);
  auto stats =
      UserDatas::SongStatisticsFiles::Ins().Load(UserDatas::SongStatisticsKey(kResultSong, DifficultID::Hard), true);
  auto pair = actor->MainPartnerPair();
  return {{"TP", actor->TP},
          {"best", best->Score},
          {"plays", stats->PlayCompleteCount},
          {"pair plays", pair->PlayCompleteCount},
          {"affection", pair->Affection},
          {"ordeal attempts", ordeal->ChallengesCount},
          {"ordeal state", ordeal->StatusID.IntValue()},
          {"main exp", actor->MainStatus()->TotalExp},
          {"partner exp", actor->PartnerStatus()->TotalExp}};
}

// The game killed at every moment of a play's writes, and started again on
// the files: the play's TP, experience, best, counts and ordeal are all
// there or none of them.
TEST_F(ResultMaking, AKillDuringTheWritesLeavesThePlayAllThereOrNotAtAll) {
  SceneResources::Ins()->OrdealID = kOrdeal;
  // This play scores 400000 with one bar and fails the ordeal. The next one then changes every
  // value in the list: a higher best, more experience and TP, one more of each count, and the
  // ordeal from Occurring to Achieved.
  Play(DifficultID::Hard, {0, 40, 0, 60}, {1});  // a first play, so that each record has an old content
  // The helper gets three steps: the play to interrupt, the restart, and the reader whose values
  // must be entirely the old or entirely the new ones.
  tw::test::ExpectKillsLeaveAllOrNothing(
      folder.Path(), {[&] { Play(DifficultID::Hard, {0, 90, 0, 10}, {3}); }, [&] { LoadUserData(); }, PlayRecords});
}

// The disk full from each write of a play's result on: the play still
// hands its record over; its records are all saved or all as before, in
// memory as on file, and a play the disk refused says so.
TEST_F(ResultMaking, AFullDiskLeavesThePlayAllThereOrNotAtAll) {
  SceneResources::Ins()->OrdealID = kOrdeal;
  // As in the kill test, a failed first play gives each record an old content that a half-saved
  // second play would visibly mix with the new.
  Play(DifficultID::Hard, {0, 40, 0, 60}, {1});
  tw::test::ExpectFullDiskLeavesAllOrNothing(
      folder.Path(),
      {[&] {
         // The log is cleared for each run, so the message looked for afterwards can only come
         // from this play.
         log->Clear();
         auto info = Play(DifficultID::Hard, {0, 90, 0, 10}, {3});
         EXPECT_NE(info, nullptr);
       },
       [&] { LoadUserData(); }, PlayRecords},
      [&](bool saved) { EXPECT_EQ(log->Contains("PlayResult is not saved"), !saved); });
}

}  // namespace
