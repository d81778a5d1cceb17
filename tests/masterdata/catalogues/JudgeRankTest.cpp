// Judgement windows, grades, ranks, play outcomes and the offset texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/ids/JudgeID.h"
#include "masterdata/ids/JudgeLimitID.h"
#include "masterdata/ids/JudgeLimitRecord.h"
#include "masterdata/ids/PlayStateID.h"
#include "masterdata/ids/RankID.h"
#include "masterdata/ids/RankRecord.h"

namespace {

using ID::JudgeID;
using ID::JudgeLimitID;
using ID::RankID;
using Window = JudgeLimitID::Enum;

// Example bounds, with grades chosen so that every window gives a grade of its own side.
void InstallWindows() {
  // Row order matters: rows 0 to 3 are the fast windows from the outermost inward, rows 4 to 7 the
  // late ones from the innermost outward. Each Second is the outer bound of its window, so -0.04
  // lies between rows 3 and 2 and takes the grade of row 2, Just.
  const std::pair<float, JudgeID> rows[] = {
      {-0.1f, JudgeID::Miss}, {-0.07f, JudgeID::Near}, {-0.05f, JudgeID::Just}, {-0.03f, JudgeID::JustPlus},
      {0.03f, JudgeID::JustPlus}, {0.05f, JudgeID::Just}, {0.07f, JudgeID::Near}, {0.1f, JudgeID::Miss}};
  auto table = std::make_shared<ID::JudgeLimitRecords>();
  for (const auto& [second, judge] : rows) {
    auto row = std::make_shared<ID::JudgeLimitRecord>();
    row->Second = second;
    row->JudgeID = judge;
    table->Records.push_back(row);
  }
  // Left at its defaults, this row stands for a gap outside all windows; the grade test expects
  // JudgeID::Invalid from it.
  table->InvalidRecord = std::make_shared<ID::JudgeLimitRecord>();
  // The table becomes the shared JudgeLimitID::Original, through which the tests below edit single
  // rows.
  JudgeLimitID::SetInfo(table, false);
}

// Row i holds the lowest score of rank i, counted up from D. The list may be shorter than the
// ranks; the invalid row then answers for the rest.
void InstallBorders(const std::vector<int>& borders) {
  auto table = std::make_shared<ID::RankRecords>();
  for (int border : borders) {
    auto row = std::make_shared<ID::RankRecord>();
    row->Border = border;
    table->Records.push_back(row);
  }
  table->InvalidRecord = std::make_shared<ID::RankRecord>();
  // The highest int keeps ordinary scores from ever reaching a rank that has no row. With the
  // default border 0, every score that got that far would pass.
  table->InvalidRecord->Border = std::numeric_limits<int>::max();
  RankID::SetInfo(table, false);
}

class JudgeAndRank : public ::testing::Test {
 protected:
  // The windows are built anew for each test because some tests change rows in place. Rank borders
  // are left to the tests that need them.
  void SetUp() override { InstallWindows(); }
  void TearDown() override {
    // Both tables are static and outlive the fixture, so without these resets an edited row would
    // carry over into later tests. Resetting a table that was never installed does nothing.
    JudgeLimitID::Original.reset();
    RankID::Original.reset();
  }
};

TEST_F(JudgeAndRank, TheWindowOfATimingError) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float gap;
    Window inRange;   // allowOutRange false
    Window outRange;  // allowOutRange true
  };
  // Bounds are exclusive: 0.0299 is below 0.03 and stays in JustPlusLate, while 0.03 itself moves
  // on to JustLate. From 0.1 outward the flag decides, giving the outermost window or Invalid. NaN
  // fails every comparison, so it ends as Invalid even where out-of-range gaps are clamped.
  const Case cases[] = {
      {0.0f, Window::JustPlusLate, Window::JustPlusLate},
      {-0.0f, Window::JustPlusLate, Window::JustPlusLate},  // not below 0: the late side
      {0.0299f, Window::JustPlusLate, Window::JustPlusLate},
      {0.03f, Window::JustLate, Window::JustLate},           // on a bound: the next window outward
      {0.05f, Window::GoodLate, Window::GoodLate},
      {0.0999f, Window::BadLate, Window::BadLate},
      {0.1f, Window::BadLate, Window::Invalid},
      {0.5f, Window::BadLate, Window::Invalid},
      {-0.0299f, Window::JustPlusFast, Window::JustPlusFast},
      {-0.03f, Window::JustFast, Window::JustFast},
      {-0.05f, Window::GoodFast, Window::GoodFast},
      {-0.07f, Window::BadFast, Window::BadFast},
      {-0.1f, Window::BadFast, Window::Invalid},
      {-3.0f, Window::BadFast, Window::Invalid},
      {nan, Window::Invalid, Window::Invalid},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeLimitID::GetJudgeLimit(c.gap, false), c.inRange) << c.gap;
    EXPECT_EQ(JudgeLimitID::GetJudgeLimit(c.gap, true), c.outRange) << c.gap;
  }
}

TEST_F(JudgeAndRank, TheGradeIsTheWindowsRecord) {
  EXPECT_EQ(JudgeLimitID::GetJudgeID(0.0f, false), JudgeID::Enum::JustPlus);
  // The grade takes two steps, gap to window and window to row: 0.06 is past 0.05 but below 0.07,
  // so it is GoodLate, row 6, whose grade is Near.
  EXPECT_EQ(JudgeLimitID::GetJudgeID(0.06f, false), JudgeID::Enum::Near);
  EXPECT_EQ(JudgeLimitID::GetJudgeID(-0.04f, false), JudgeID::Enum::Just);
  EXPECT_EQ(JudgeLimitID::GetJudgeID(0.2f, false), JudgeID::Enum::Miss);
  // The same gap of 0.2 gave Miss just above; allowing out of range turns it into no grade at all
  // instead of the worst one.
  JudgeID outside = JudgeLimitID::GetJudgeID(0.2f, true);
  EXPECT_EQ(outside, JudgeID::Invalid);
  EXPECT_EQ(outside.EnumName(), "Invalid (-1)");

  // Row 4 is JustPlusLate, the window of a gap of 0. The windows stay as they are and just the
  // grade read from the row changes.
  JudgeLimitID::Original->Records[4]->JudgeID = JudgeID::Miss;
  EXPECT_EQ(JudgeLimitID::GetJudgeID(0.0f, false), JudgeID::Enum::Miss) << "which grade a window gives is content";
}

TEST_F(JudgeAndRank, UnorderedBoundsAreTestedInTheirFixedOrder) {
  // The late bounds now read 0.03, 0.01, 0.07, 0.1 and are tried in that order. 0.02 is caught by
  // the first, though it isn't below 0.01. 0.04 fails the first two and falls to 0.07, GoodLate,
  // so no gap can reach JustLate.
  JudgeLimitID::Original->Records[5]->Second = 0.01f;  // JustLate inside JustPlusLate
  EXPECT_EQ(JudgeLimitID::GetJudgeLimit(0.02f, false), Window::JustPlusLate);
  EXPECT_EQ(JudgeLimitID::GetJudgeLimit(0.04f, false), Window::GoodLate);
}

TEST_F(JudgeAndRank, RanksOfScores) {
  InstallBorders({0, 50, 60, 70, 80, 90, 95, 97, 99, 100});
  struct Case {
    int score;
    RankID::Enum rank;
  };
  // A border belongs to the rank it opens: 49 is still D and 50 is C. 96 has passed 95 but not 97,
  // so it is S_Plus. Scores beyond either end stay at D or P.
  const Case cases[] = {{49, RankID::Enum::D},  {50, RankID::Enum::C},       {59, RankID::Enum::C},
                        {96, RankID::Enum::S_Plus}, {99, RankID::Enum::SS_Plus}, {100, RankID::Enum::P},
                        {200, RankID::Enum::P}, {-5, RankID::Enum::D}};
  for (const Case& c : cases) EXPECT_EQ(RankID::GetRankID(c.score), c.rank) << c.score;

  // The walk goes up from D and ends at the first border not reached. 72 passes C's 50 and fails
  // B's 75, so A's 70 is never tried although 72 would pass it.
  RankID::Original->Records[2]->Border = 75;  // B above A
  EXPECT_EQ(RankID::GetRankID(72), RankID::Enum::C) << "the walk stops at B";
  // D is where the walk starts, so it needs no border: even 1000 here leaves a score of 0 at D.
  RankID::Original->Records[0]->Border = 1000;
  EXPECT_EQ(RankID::GetRankID(0), RankID::Enum::D) << "D's border is never read";
}

TEST_F(JudgeAndRank, AShortRankTableAnswersTheMissingRanksWithTheInvalidRow) {
  // Rows exist for D, C and B alone. 1000 passes 60, then meets the invalid row's highest int and
  // stops at B.
  InstallBorders({0, 50, 60});
  EXPECT_EQ(RankID::GetRankID(1000), RankID::Enum::B) << "the invalid row's border is out of reach";
  // With border 0 every rank without a row counts as reached, so the walk runs on to the top rank,
  // P.
  RankID::Original->InvalidRecord->Border = 0;
  EXPECT_EQ(RankID::GetRankID(1000), RankID::Enum::P);
  RankID::Original.reset();
  EXPECT_EQ(RankID::GetRankID(1000), RankID::Enum::P) << "no table: default rows, border 0";
}

TEST_F(JudgeAndRank, GradeWindowAndOutcomePredicates) {
  struct JudgeCase {
    JudgeID judge;
    bool just, near;
  };
  // JustPlus counts as just too, and Miss is neither just nor near. JudgeID(4) lies beyond the
  // named grades and must answer false to both, like Invalid.
  const JudgeCase judges[] = {{JudgeID::Miss, false, false},   {JudgeID::Near, false, true},
                              {JudgeID::Just, true, false},    {JudgeID::JustPlus, true, false},
                              {JudgeID::Invalid, false, false}, {JudgeID(4), false, false}};
  for (const JudgeCase& c : judges) {
    EXPECT_EQ(c.judge.IsJust(), c.just) << c.judge.ToString();
    EXPECT_EQ(c.judge.IsNear(), c.near) << c.judge.ToString();
  }
  // The range runs one past each end of the eight windows: 0 to 3 are fast, 4 to 7 late, and -1
  // and 8 must be neither, so IsLate can't be written as the opposite of IsFast.
  for (int n = -1; n <= 8; ++n) {
    JudgeLimitID window(n);
    EXPECT_EQ(window.IsFast(), n >= 0 && n <= 3) << n;
    EXPECT_EQ(window.IsLate(), n >= 4 && n <= 7) << n;
  }
  using ID::PlayStateID;
  EXPECT_FALSE(PlayStateID::NoPlay.IsCompleted());
  EXPECT_FALSE(PlayStateID::Failed.IsCompleted());
  EXPECT_TRUE(PlayStateID::Complete.IsCompleted());
  EXPECT_TRUE(PlayStateID::Perfect.IsCompleted());
  EXPECT_FALSE(PlayStateID::Invalid.IsCompleted());
}

TEST_F(JudgeAndRank, OffsetTexts) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  std::string appended = "x";
  // These overloads add to the string they are given, so the "x" must survive. The flip picks the
  // colour by the sign of -5, giving the blue of a negative offset.
  JudgeLimitID::GetDispFormat(appended, 5, "Fast", true);
  std::string numberAppended;
  // Flipping touches the colour alone: -8 gets the red of a positive offset but is still printed
  // as -8.
  JudgeLimitID::GetDispFormat(numberAppended, -8, true, true, true);
  // Word labels use duller colours (bb6666, 6666bb) than numbers (ff6666, 6666ff). Zero gets
  // neither colour nor sign. The first flag of the number form adds the unit: 0 gives "0ms" with
  // it and "0" without.
  const Case cases[] = {
      {JudgeLimitID::GetDispFormat(0, "Fast"), "Fast"},
      {JudgeLimitID::GetDispFormat(-12, "Late"), "<color=#6666bb>Late</color>"},
      {JudgeLimitID::GetDispFormat(12, "Late"), "<color=#bb6666>Late</color>"},
      {appended, "x<color=#6666bb>Fast</color>"},  // flipped: the sign of -ms
      {JudgeLimitID::GetDispFormat(12, true, true), "<color=#ff6666>+12ms</color>"},
      {JudgeLimitID::GetDispFormat(-12, true, true), "<color=#6666ff>-12ms</color>"},
      {JudgeLimitID::GetDispFormat(-12, false, false), "-12"},
      {JudgeLimitID::GetDispFormat(7, false, false), "+7"},
      {JudgeLimitID::GetDispFormat(0, true, true), "0ms"},
      {JudgeLimitID::GetDispFormat(0, false, true), "0"},
      {numberAppended, "<color=#ff6666>-8ms</color>"},  // flipped colours, same sign
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

}  // namespace
