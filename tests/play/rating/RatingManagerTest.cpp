// Rating and achievement: the two formulas at the rank borders, and the
// best-20 selection over the displayed charts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/PlayStateRecord.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/RankRecord.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SongRecord.h"
#include "play/rating/RatingManager.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::DifficultID;
using ID::PlayStateID;
using ID::RankID;
using ID::SongID;
using Key = std::pair<int, int>;  // song value, difficulty

// Fixture that swaps in small rank, play-state and song tables, so the expected ratings can be
// worked out by hand. A calculation test displays songs, installs a result lookup if it needs one,
// calls CalculateRatings and then reads RatingManager's static fields. The lookup, the song infos
// and the display list are static too and outlive a test, which is why TearDown puts them back.
class Rating : public ::testing::Test {
 protected:
  // Borders of the ranks D..P, their achievement points 0..9 and weights of 1.
  Rating()
      : ranks([](int n, ID::RankRecord& row) {
          const int borders[] = {0, 700000, 800000, 850000, 900000, 950000, 970000, 980000, 990000, 1000000};
          // A negative id leaves before the array is read, so such a row keeps its default values.
          if (n < 0) return;
          row.Border = borders[n];
          // The point equals the row number. C is row 1, so a level-10 chart on C's border has 50
          // + 1 = 51.
          row.AchievementPoint = static_cast<float>(n);
          row.RatingWeight = 1.0f;
        }),
        states([](int n, ID::PlayStateRecord& row) {
          // Indexed by state: NoPlay 0, Failed 0.8, Complete 1.0, FullCombo 1.05, Perfect 1.1. The
          // points below use the same order, so just the last two states add to the achievement.
          const float weights[] = {0, 0.8f, 1.0f, 1.05f, 1.1f};
          const float points[] = {0, 0, 0, 0.5f, 1.0f};
          if (n < 0) return;
          row.RatingWeight = weights[n];
          row.AchivementPoint = points[n];
        }),
        songs([](int n, ID::SongRecord& row) { row.Title = "Song " + std::to_string(n - 100); }) {}

  void TearDown() override {
    // Without this reset the next test would see this test's lookup and songs. TearDown runs
    // before the fixture's members are destroyed, so SongID::Count() is read while the test table
    // member still exists. The infos become a full-length vector of null pointers, not an empty
    // one.
    RatingManager::SetResultLookup({});
    SongID::SongInfos(std::vector<std::shared_ptr<ID::SongInfo>>(SongID::Count()));
    SongID::DisplayList({});
  }

  // Displays songs u000, u001, ... with one level (in tenths) per difficulty.
  void Display(const std::vector<std::vector<int>>& levels) {
    // Infos are indexed by song value and therefore need Count() slots; a value that is not
    // displayed stays null. Songs start at value 100, and the table's titles subtract 100, so
    // value 106 is "Song 6".
    std::vector<std::shared_ptr<ID::SongInfo>> infos(SongID::Count());
    std::vector<SongID> list;
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const int value = 100 + static_cast<int>(i);
      auto info = std::make_shared<ID::SongInfo>();
      // Levels are given in tenths: 100 stands for level 10.0.
      info->Difficulty = DifInt(levels[i]);
      infos[static_cast<std::size_t>(value)] = info;
      list.push_back(SongID(value));
    }
    SongID::SongInfos(std::move(infos));
    SongID::DisplayList(std::move(list));
  }

  // The map is taken by value and moved into the lambda, so the lookup owns its data and stays
  // valid after the caller's map is gone. A key that is not in the map gives nullopt, meaning no
  // result for that chart.
  void Results(std::map<Key, RatingManager::SavedResult> results) {
    RatingManager::SetResultLookup(
        [results = std::move(results)](SongID song, DifficultID d) -> std::optional<RatingManager::SavedResult> {
          auto it = results.find({song.IntValue(), d.IntValue()});
          if (it == results.end()) return std::nullopt;
          return it->second;
        });
  }

  // Members are built in this order and destroyed in reverse, so the log capture outlives the
  // three tables.
  engine::LogCapture log;
  tw::test::ScopedTable<RankID> ranks;
  tw::test::ScopedTable<PlayStateID> states;
  tw::test::ScopedTable<SongID> songs;
};

// Rating is score x 0.001 x level x rank weight x state weight. Here that is 1000 x 10 x 1 x 1 =
// 10000, and Perfect multiplies it by 1.1. A display value of 0.5 for 10000 means a magnification
// of 0.00005.
TEST_F(Rating, APerfectPlayOfALevelTenChart) {
  const float rating = RatingManager::GetRating(1000000, 10.0f, RankID::P, PlayStateID::Complete);
  EXPECT_FLOAT_EQ(rating, 10000.0f);
  EXPECT_FLOAT_EQ(rating * RatingManager::RatingDisplayMagnification, 0.5f);
  EXPECT_FLOAT_EQ(RatingManager::GetRating(1000000, 10.0f, RankID::P, PlayStateID::Perfect), 11000.0f);
  // The weight of NoPlay is 0, so the product is exactly zero and needs no tolerance.
  EXPECT_EQ(RatingManager::GetRating(1000000, 10.0f, RankID::P, PlayStateID::NoPlay), 0.0f);
  // A weight other than 1 shows that the rank's row enters the product: 750 x 12.5 x 0.6 x 0.8 =
  // 4500.
  ranks[RankID::C.IntValue()].RatingWeight = 0.6f;
  EXPECT_FLOAT_EQ(RatingManager::GetRating(750000, 12.5f, RankID::C, PlayStateID::Failed),
                  750000 * 0.001f * 12.5f * 0.6f * 0.8f);
}

// Scores at and next to the borders: the rank they reach and the
// achievement, which climbs from one rank's point to the next.
TEST_F(Rating, RankBordersAndAchievementAtTheirEdges) {
  struct Case {
    int score;
    RankID rank;
    float achievement;  // of a level-10 chart (L = 50), state Complete (point 0)
  };
  // From C upward the achievement is L + the rank's point + r, with r = (score - border) / (next
  // border - border). For 995000 that is 50 + 8 + 5000 / 10000 = 58.5. Below C's border it is the
  // plain share score / 700000 of 51, so a score of 0 gives 0 and not 50.
  const Case cases[] = {
      {0, RankID::D, 0.0f},
      {350000, RankID::D, 25.5f},                      // half of C's border: half of (L + C's point)
      {699999, RankID::D, 699999.0f / 700000 * 51},
      {700000, RankID::C, 51.0f},                      // on the border: r = 0
      {750000, RankID::C, 51.5f},
      {799999, RankID::C, 51.99999f},
      {800000, RankID::B, 52.0f},
      {849999, RankID::B, 52.99998f},
      {850000, RankID::A, 53.0f},
      {900000, RankID::AA, 54.0f},
      {949999, RankID::AA, 54.99998f},
      {950000, RankID::S, 55.0f},
      {969999, RankID::S, 55.99995f},
      {970000, RankID::S_Plus, 56.0f},
      {980000, RankID::SS, 57.0f},
      {989999, RankID::SS, 57.9999f},
      {990000, RankID::SS_Plus, 58.0f},
      {995000, RankID::SS_Plus, 58.5f},
      {999999, RankID::SS_Plus, 58.9999f},
      {1000000, RankID::P, 59.0f},
  };
  for (const Case& c : cases) {
    // The rank is checked exactly and apart from the achievement, because one point of score can
    // move the achievement by less than the tolerance: 699999 gives about 50.99993 against 51 on
    // the border.
    const RankID rank(RankID::GetRankID(c.score));
    EXPECT_EQ(rank, c.rank) << c.score;
    EXPECT_NEAR(RatingManager::GetAchivement(static_cast<float>(c.score), 10.0f, rank, PlayStateID::Complete),
                c.achievement, 1e-4f)
        << c.score;
  }
  // The state's point comes on top; a score past the next border holds at 1.
  EXPECT_FLOAT_EQ(RatingManager::GetAchivement(350000, 10.0f, RankID::D, PlayStateID::Perfect), 26.5f);
  // P has no next border, so nothing is added for progress: 50 + 9 + 0.5 = 59.5. In the check
  // above, the point of Perfect is added in full and not scaled by the score: 25.5 + 1 = 26.5.
  EXPECT_FLOAT_EQ(RatingManager::GetAchivement(1000000, 10.0f, RankID::P, PlayStateID::FullCombo), 59.5f);
  // The caller's rank is used even where the score has outgrown it. With C, r would be 200000 /
  // 100000 = 2; held at 1 it gives 50 + 1 + 1 = 52.
  EXPECT_FLOAT_EQ(RatingManager::GetAchivement(900000, 10.0f, RankID::C, PlayStateID::Complete), 52.0f);
  // A negative score is held at 0 and does not give a negative share.
  EXPECT_FLOAT_EQ(RatingManager::GetAchivement(-5, 10.0f, RankID::D, PlayStateID::Complete), 0.0f);
}

// 25 results on 28 charts of level 10; scores 500000 + 10000 per list place,
// except that places 4 and 5 tie. With weights of 1 a result rates score / 100.
TEST_F(Rating, TheBestTwentyCountAndTiesKeepListOrder) {
  // Seven songs with four difficulties each make the 28 charts. Entries follow the display list
  // song by song, then by difficulty, so place e is song 100 + e / 4 with difficulty e % 4. Places
  // 25 to 27 get no result.
  Display(std::vector<std::vector<int>>(7, {100, 100, 100, 100}));
  std::map<Key, RatingManager::SavedResult> results;
  for (int e = 0; e < 25; ++e)
    results[{100 + e / 4, e % 4}] = {e == 5 ? 540000 : 500000 + 10000 * e, PlayStateID::Complete};
  Results(results);
  RatingManager::CalculateRatings();

  ASSERT_EQ(RatingManager::RatingInfos.size(), 28u);
  // Places 6..24 and, of the tie at 5400, the earlier place 4.
  EXPECT_NEAR(RatingManager::Rating, 128900.0f, 0.5f);
  // The limit of one chart is 1000 x 10 x 1.1 = 11000, a perfect play in state Perfect.
  EXPECT_NEAR(RatingManager::RatingLimit, 20 * 11000.0f, 0.5f);
  float achievement = 0;
  // The total achievement runs over every entry, unlike the rating, which stops at twenty.
  for (const auto& entry : RatingManager::RatingInfos) achievement += entry.Achivement;
  EXPECT_NEAR(RatingManager::Achivement, achievement, 1e-3f);
  // Places 0..19 below C's border: their scores (11890000 in all) over 700000 times
  // 51; places 20..24 from C's point 51 upward by a tenth each.
  EXPECT_NEAR(RatingManager::Achivement, 11890000.0 / 700000 * 51 + 5 * 51 + 1.0, 0.01);
  // Each chart can reach 50 for the level, 9 for rank P and 1 for state Perfect.
  EXPECT_FLOAT_EQ(RatingManager::AchivementLimit, 28 * 60.0f);

  // Place 4 is the first difficulty of the second song, which confirms the order that the result
  // keys rely on.
  const auto& entry4 = RatingManager::RatingInfos[4];
  EXPECT_EQ(entry4.SongID, SongID(101));
  EXPECT_EQ(entry4.DifficultID, DifficultID::Easy);
  EXPECT_NEAR(entry4.Rating, 5400.0f, 0.01f);
  EXPECT_EQ(RatingManager::RatingInfos[27].Rating, 0.0f) << "no result";
  EXPECT_NEAR(RatingManager::RatingInfos[27].RatingLimit, 11000.0f, 0.01f);

  // The best list is the last Info message, so earlier messages do not disturb the check.
  const std::vector<std::string> lines = log.Texts(engine::LogLevel::Info);
  ASSERT_FALSE(lines.empty());
  const std::string& text = lines.back();
  EXPECT_EQ(text.rfind("Rate [0] : ", 0), 0u) << text;
  // Place 24 is song value 106 with difficulty 0 and a score of 740000. Matching on into "Rate
  // [1]" proves that it stands in the first line.
  EXPECT_NE(text.find("(Song 6 : Easy)\nRate [1] : "), std::string::npos) << "place 24, the best";
  EXPECT_NE(text.find("Rate [19] : 5400"), std::string::npos) << text;
  EXPECT_NE(text.find("(Song 1 : Easy)\n"), std::string::npos) << "the tie goes to the earlier place";
  // Place 5 has the same rating as place 4 but comes later in the list, so it drops out as number
  // 21.
  EXPECT_EQ(text.find("(Song 1 : Normal)"), std::string::npos);
  EXPECT_EQ(text.find("Rate [20]"), std::string::npos);
  EXPECT_NE(text.find("(49.09% ("), std::string::npos) << "5400 / 11000 in percent";
}

TEST_F(Rating, TheLimitCountsTheTwentyHighestLevelsTheAchievementLimitEveryChart) {
  // 24 charts of levels 1.0 to 24.0.
  std::vector<std::vector<int>> levels;
  // Each song adds four levels, from 1.0 to 4.0 for the first up to 21.0 to 24.0 for the last. The
  // list therefore rises, and taking the first twenty charts instead of the highest twenty would
  // give a lower limit.
  for (int s = 0; s < 6; ++s) levels.push_back({10 + 40 * s, 20 + 40 * s, 30 + 40 * s, 40 + 40 * s});
  Display(levels);
  RatingManager::CalculateRatings();
  // A perfect play rates 1000 x level x 1.1; the 20 highest levels are 5.0 to 24.0.
  double highest = 0;
  // The levels 5 to 24 sum to 290, so the limit is 1100 x 290 = 319000.
  for (int tenths = 50; tenths <= 240; tenths += 10) highest += 1000.0 * (tenths / 10.0) * 1.1;
  EXPECT_NEAR(RatingManager::RatingLimit, highest, 0.5);
  double every = 0;
  // The levels 1 to 24 sum to 300, which gives 300 x 5 + 24 x 10 = 1740.
  for (int tenths = 10; tenths <= 240; tenths += 10) every += tenths / 10.0 * 5 + 9 + 1;
  EXPECT_NEAR(RatingManager::AchivementLimit, every, 0.01);
  // No result lookup is installed in this test. The limits depend on the charts alone, while both
  // totals stay exactly zero.
  EXPECT_EQ(RatingManager::Rating, 0.0f);
  EXPECT_EQ(RatingManager::Achivement, 0.0f);
  ASSERT_FALSE(log.Texts(engine::LogLevel::Info).empty());
  // The Info message is written even when no chart has a result; its text is then empty.
  EXPECT_EQ(log.Texts(engine::LogLevel::Info).back(), "") << "no best list";
}

TEST_F(Rating, ChartsWithoutSongInfoOrWithAFailingLookupAreSkipped) {
  Display({{100, 100, 100, 100}, {100, 100, 100, 100}});
  // The second song has no info.
  std::vector<std::shared_ptr<ID::SongInfo>> infos = SongID::SongInfos();
  // The second song stays in the display list while its info is null, so its four charts still
  // take up entries 4 to 7.
  infos[101] = nullptr;
  SongID::SongInfos(infos);
  // The lookup throws for the Hard chart of both songs, which makes the two errors counted below.
  // CalculateRatings has to catch this chart by chart, or the remaining entries would be lost.
  RatingManager::SetResultLookup([](SongID song, DifficultID d) -> std::optional<RatingManager::SavedResult> {
    if (d == DifficultID::Hard) throw std::runtime_error("broken result file");
    return RatingManager::SavedResult{song == SongID(100) ? 1000000 : 900000, PlayStateID::Perfect};
  });
  RatingManager::CalculateRatings();
  ASSERT_EQ(RatingManager::RatingInfos.size(), 8u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << "each failing chart is logged";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken result file"));

  const auto& hard = RatingManager::RatingInfos[2];
  EXPECT_FALSE(hard.Result);
  EXPECT_EQ(hard.Rating, 0.0f);
  EXPECT_NEAR(hard.RatingLimit, 11000.0f, 0.01f) << "the rest of the entry is filled";

  // Entry 5 belongs to the second song. Without info it keeps its default ids and zero limits,
  // although the lookup has a result for that chart.
  const auto& noInfo = RatingManager::RatingInfos[5];
  EXPECT_EQ(noInfo.SongID, SongID(0));
  EXPECT_EQ(noInfo.DifficultID, DifficultID(0));
  EXPECT_EQ(noInfo.Rating, 0.0f);
  EXPECT_EQ(noInfo.RatingLimit, 0.0f);
  EXPECT_EQ(noInfo.AchivementLimit, 0.0f);

  // Three charts of the first song count, its Hard chart having failed. The 900000 results of the
  // second song would add 9900 each if they were not skipped.
  EXPECT_NEAR(RatingManager::Rating, 3 * 11000.0f, 0.5f);
  // 1000000 x 0.001 is 1000.00006 in single precision.
  EXPECT_EQ(RatingManager::RatingInfos[0].ToString(), "u000[0], 11000.001, 11000.001, 60, 60");
}

}  // namespace
