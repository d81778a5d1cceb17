// The hand-over record of a finished play: a new one is empty, and the
// points a play earns from its bars and bonuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "flow/scene/SceneResultInfo.h"
#include "masterdata/ids/TpBonusID.h"
#include "masterdata/ids/TpBonusRecord.h"
#include "save/result/ScoreResult.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::TpBonusID;
using ResultScene::SceneResultInfo;
using T = TpBonusID;

// Fills in only the bar count and the bonuses; the other fields keep the values of a new record.
SceneResultInfo Played(float gaugeCount, std::vector<TpBonusID> bonuses) {
  SceneResultInfo info;
  info.LastResult = std::make_shared<UserDatas::ScoreResult>();
  info.LastResult->GaugeCount = gaugeCount;
  info.TPBonuses = std::move(bonuses);
  return info;
}

// GetTotalTP is also called here with no LastResult, and must give 0 instead of reading through
// the null pointer.
TEST(SceneResultInfo, ANewRecordIsEmpty) {
  const SceneResultInfo info;
  EXPECT_EQ(info.Gauge, nullptr);
  EXPECT_EQ(info.LastResult, nullptr);
  EXPECT_EQ(info.BestResultDiffrence, 0);
  EXPECT_FALSE(info.IsLevelUp);
  EXPECT_EQ(info.MainExp, 0);
  EXPECT_EQ(info.PartnerExp, 0);
  EXPECT_TRUE(info.TPBonuses.empty());
  EXPECT_EQ(info.GetTotalTP(), 0);
}

// The total is the bar count cut to whole bars, plus the amount of each bonus. Ordeal bonuses add
// a share of the bars as well: Easy the whole bars, Normal 1.5 times the uncut count, Hard twice
// the whole bars. With 3.9 bars, Normal gives 5.85, cut to 5, while Hard gives 2 * 3 = 6. A bonus
// listed twice counts twice.
TEST(SceneResultInfo, ThePointsOfTheBarsAndTheBonuses) {
  // Amounts: FC_Hard 40, Ordeal_Easy 30, Ordeal_Normal 50, Ordeal_Hard 80.
  tw::test::ScopedTable<TpBonusID> amounts{[](int n, ID::TpBonusRecord& row) {
    // The row number picks the amount; a negative number has no place in the array and gets 0.
    const int values[] = {20, 20, 30, 40, 60, 60, 100, 10, 20, 30, 50, 80};
    row.Amount = n >= 0 ? values[n] : 0;
  }};
  struct Case {
    float gaugeCount;
    std::vector<TpBonusID> bonuses;
    int total;
  };
  const Case cases[] = {
      {4.7f, {}, 4},
      {0.9f, {}, 0},
      {3.0f, {T::FC_Hard}, 3 + 40},
      {3.9f, {T::Ordeal_Easy}, 3 + 30 + 3},
      {3.0f, {T::Ordeal_Normal}, 3 + 50 + 4},  // 4.5 truncated
      {3.9f, {T::Ordeal_Normal}, 3 + 50 + 5},  // 5.85 in single precision
      {3.9f, {T::Ordeal_Hard}, 3 + 80 + 6},    // twice the whole bars, not 7
      {3.9f, {T::FC_Hard, T::FC_Hard}, 3 + 80},
      {3.9f, {T::Ordeal_Hard, T::Ordeal_Hard}, 3 + 160 + 12},
      {0.5f, {T::LongSong_1}, 10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Played(c.gaugeCount, c.bonuses).GetTotalTP(), c.total) << c.gaugeCount << " " << c.bonuses.size();
}

// Sums beyond the 32-bit range stop at the nearest limit. Three amounts of 2147483647 would wrap
// in plain int arithmetic; the total stays at 2147483647.
TEST(SceneResultInfo, LargeAmountsHoldAtTheIntLimitInsteadOfOverflowing) {
  tw::test::ScopedTable<TpBonusID> amounts{[](int n, ID::TpBonusRecord& row) {
    row.Amount = n >= 0 ? std::numeric_limits<std::int32_t>::max() : 0;
  }};
  EXPECT_EQ(Played(30.0f, {T::FC_Awake, T::PF_Awake, T::Ordeal_Hard}).GetTotalTP(),
            std::numeric_limits<std::int32_t>::max());
  // This table is installed while the first is still in scope, and the negative total shows that
  // its rows are the ones read. Two amounts at the lower limit stay at that limit.
  tw::test::ScopedTable<TpBonusID> debts{[](int n, ID::TpBonusRecord& row) {
    row.Amount = n >= 0 ? std::numeric_limits<std::int32_t>::min() : 0;
  }};
  EXPECT_EQ(Played(0.0f, {T::FC_Awake, T::PF_Awake}).GetTotalTP(), std::numeric_limits<std::int32_t>::min());
}

}  // namespace
