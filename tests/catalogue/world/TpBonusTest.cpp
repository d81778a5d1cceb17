// The point bonuses of a finished play and the play's points.
#include <gtest/gtest.h>

#include <vector>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/TpBonusID.h"
#include "masterdata/ids/TpBonusRecord.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::DifficultID;
using ID::TpBonusID;
using Bonuses = std::vector<TpBonusID>;
using namespace tw::test;

// Easy has no full-combo value, so the list starts with PF_Easy and the FC and PF pairs begin at 1
// with Normal. There is no ordeal value for Awake either: 11 is the last one.
TEST(TpBonusID, Names) {
  ExpectNames<TpBonusID>({{0, "PF_Easy"},
                          {1, "FC_Normal"},
                          {6, "PF_Awake"},
                          {7, "LongSong_1"},
                          {8, "LongSong_2"},
                          {9, "Ordeal_Easy"},
                          {11, "Ordeal_Hard"},
                          {12, "Invalid (12)"}});
}

// The list is built in a fixed order: full combo, all perfect, ordeal. Easy earns nothing for a
// full combo alone, Awake takes the ordeal bonus of Hard, and an Invalid difficulty earns nothing
// whatever the play achieved.
TEST(TpBonusID, EarnedListByDifficultyAndPlay) {
  struct Case {
    DifficultID difficulty;
    bool fullCombo, allPerfect, ordealCleared;
    Bonuses earned;
  };
  using T = TpBonusID;
  for (const Case& c : std::vector<Case>{
           {DifficultID::Easy, true, false, false, {}},
           {DifficultID::Easy, true, true, false, {T::PF_Easy}},
           {DifficultID::Normal, true, true, false, {T::FC_Normal, T::PF_Normal}},
           {DifficultID::Hard, true, false, false, {T::FC_Hard}},
           {DifficultID::Awake, true, true, true, {T::FC_Awake, T::PF_Awake, T::Ordeal_Hard}},
           {DifficultID::Easy, false, false, true, {T::Ordeal_Easy}},
           {DifficultID::Normal, false, false, true, {T::Ordeal_Normal}},
           {DifficultID::Hard, false, false, true, {T::Ordeal_Hard}},
           {DifficultID::Awake, false, false, true, {T::Ordeal_Hard}},
           // an ordeal play not completed: no ordeal bonus, the others still
           {DifficultID::Hard, true, true, false, {T::FC_Hard, T::PF_Hard}},
           {DifficultID::Normal, false, false, false, {}},
           {DifficultID::Invalid, true, true, true, {}},
       }) {
    Bonuses earned = TpBonusID::MakeEarnedList(c.difficulty, c.fullCombo, c.allPerfect, c.ordealCleared);
    EXPECT_EQ(earned, c.earned) << c.difficulty.ToString() << c.fullCombo << c.allPerfect << c.ordealCleared;
    for (TpBonusID b : earned) EXPECT_NE(b, T::LongSong_1) << "never earned";
  }
}

// The share is a whole number whose rounding depends on the bonus. Normal multiplies by 1.5 first
// and then truncates: 3.9 becomes 5.85 and gives 5, where truncating first would give 4. Hard
// truncates first and then doubles: 3.9 becomes 3 and gives 6. Bonuses that are not for ordeals
// have no share.
TEST(TpBonusID, GaugeSharesAreTruncated) {
  struct Case {
    TpBonusID bonus;
    float gauges;
    int share;
  };
  for (const Case& c : std::vector<Case>{
           {TpBonusID::Ordeal_Easy, 3.9f, 3},
           {TpBonusID::Ordeal_Normal, 3.0f, 4},   // 4.5
           {TpBonusID::Ordeal_Normal, 3.9f, 5},   // 5.85 in single precision
           {TpBonusID::Ordeal_Normal, 0.5f, 0},
           {TpBonusID::Ordeal_Hard, 3.9f, 6},     // truncated, then doubled: not 7
           {TpBonusID::Ordeal_Hard, 0.99f, 0},
           {TpBonusID::FC_Hard, 3.9f, 0},
           {TpBonusID::Invalid, 3.9f, 0},
       })
    EXPECT_EQ(c.bonus.GetGaugeShare(c.gauges), c.share) << c.bonus.ToString() << " " << c.gauges;
}

TEST(TpBonusID, TotalIsGaugesAmountsAndOrdealShares) {
  // Each bonus gets its own amount, 10 for value 0, 20 for value 1 and so on, so a wrong bonus
  // shows up in the total. The invalid row is worth 0.
  ScopedTable<TpBonusID> table([](int n, ID::TpBonusRecord& row) { row.Amount = n < 0 ? 0 : 10 * (n + 1); });
  struct Case {
    Bonuses bonuses;
    float gauges;
    int total;
  };
  using T = TpBonusID;
  // The sums are written out in parts: truncated gauges, then the amounts, then the ordeal share.
  // Ordeal_Hard with 3.9 gauges gives 3 for the gauges, 120 for value 11 and 6 as its share, 129
  // in all. With no bonuses the truncated gauges alone remain, so 0.9 gives 0.
  for (const Case& c : std::vector<Case>{
           {{}, 4.7f, 4},
           {{}, 0.9f, 0},
           {{T::FC_Normal, T::PF_Normal}, 2.0f, 2 + 20 + 30},
           {{T::Ordeal_Normal}, 3.9f, 3 + 110 + 5},
           {{T::Ordeal_Hard}, 3.9f, 3 + 120 + 6},
           {{T::FC_Awake, T::PF_Awake, T::Ordeal_Hard}, 5.5f, 5 + 60 + 70 + 120 + 10},
           {{T::PF_Easy, T::PF_Easy}, 1.0f, 1 + 10 + 10},  // a bonus listed twice counts twice
       })
    EXPECT_EQ(TpBonusID::GetTotalTP(c.bonuses, c.gauges), c.total) << c.gauges;
}

}  // namespace
