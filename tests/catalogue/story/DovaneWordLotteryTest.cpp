// The shop clerk's lines and their weighted lottery, over seeded runs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "masterdata/ids/DovaneWordID.h"
#include "masterdata/ids/DovaneWordRecord.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::DovaneWordID;
using namespace tw::test;

// Line counts of n draws from a seeded stream.
std::array<int, 12> Draw(int n, int seed) {
  // Seeding comes before the first draw. The repeat check further down compares two calls with the
  // same seed and expects equal counts, which holds only if each call restarts the stream.
  engine::Random::InitState(seed);
  std::array<int, 12> counts{};
  for (int i = 0; i < n; ++i) {
    DovaneWordID line = DovaneWordID::Lottery();
    EXPECT_TRUE(line.IsValid());
    // EXPECT_TRUE records a failure but does not stop the loop. Without this break an invalid
    // value such as -1 would become a huge index and write outside the 12 counters.
    if (!line.IsValid()) break;
    ++counts[static_cast<std::size_t>(line.IntValue())];
  }
  return counts;
}

// A table whose row i weighs weights[i]; rows beyond the list are left out.
std::function<void(int, ID::DovaneWordRecord&)> Weights(std::vector<int> weights) {
  // The list is captured by value because the returned function outlives this call's parameter;
  // ScopedTable runs it later, once per row.
  return [weights](int n, ID::DovaneWordRecord& row) {
    row.Text = n < 0 ? "(none)" : "line " + std::to_string(n);
    // A row past the end of the list still gets its text but weighs 0. Weights({0, 0, 0, 5}) gives
    // row 3 the weight 5 and rows 4 to 11 the weight 0. The invalid row, filled with n = -1, must
    // fail the first test before n is used as an index.
    row.Expect = n >= 0 && n < static_cast<int>(weights.size()) ? weights[static_cast<std::size_t>(n)] : 0;
  };
}

TEST(DovaneWordID, NamesAndRows) {
  EXPECT_EQ(DovaneWordID::Count(), 12);
  ExpectNames<DovaneWordID>({{0, "DovaneWord_000"}, {3, "DovaneWord_003"}, {11, "DovaneWord_011"}, {12, "Invalid (12)"}});
  EXPECT_EQ(DovaneWordID(3).ToString(), "[3] DovaneWord_003");
  // The number in a name has exactly three digits, so "DovaneWord_11" does not parse, and
  // "DovaneWord_012" is well formed but one past the last line.
  ExpectParses<DovaneWordID>({{"DovaneWord_011", 11}, {"DovaneWord_012", -1}, {"DovaneWord_11", -1}});
  for (auto [given, clamped] : std::vector<std::pair<int, int>>{{-4, 0}, {12, 11}, {40, 11}}) {
    DovaneWordID id(given);
    id.Clamp();
    EXPECT_EQ(id.IntValue(), clamped) << given;
  }

  ID::DovaneWordRecord fresh;
  EXPECT_TRUE(fresh.Text.empty());
  EXPECT_EQ(fresh.Expect, 0);
  ScopedTable<DovaneWordID> table(Weights({}));
  EXPECT_EQ(DovaneWordID(7).Text(), "line 7");
  // Both 12 and Invalid have no row of their own, so their text comes from the row that was filled
  // with n = -1.
  EXPECT_EQ(DovaneWordID(12).Text(), "(none)");
  EXPECT_EQ(DovaneWordID::Invalid.Text(), "(none)");
}

TEST(DovaneWordID, EachLineIsDrawnByItsShareOfTheWeights) {
  const std::vector<int> weights{6, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 10};
  ScopedTable<DovaneWordID> table(Weights(weights));
  const int draws = 40000;
  std::array<int, 12> counts = Draw(draws, 20261226);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    double expected = draws * weights[i] / 20.0;
    if (weights[i] == 0) {
      EXPECT_EQ(counts[i], 0) << "a line of weight 0 is never drawn: " << i;
    } else {
      EXPECT_NEAR(counts[i], expected, expected * 0.05) << "line " << i;
    }
  }
  EXPECT_EQ(Draw(200, 7), Draw(200, 7)) << "a seeded run repeats";
}

TEST(DovaneWordID, DegenerateWeights) {
  struct Case {
    std::vector<int> weights;
    int only;  // the one line every draw gives
  };
  for (const Case& c : std::vector<Case>{
           {{0, 0, 0, 5}, 3},
           {{}, 0},                      // every weight 0: the first line
           {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 11},
       }) {
    ScopedTable<DovaneWordID> table(Weights(c.weights));
    std::array<int, 12> counts = Draw(300, 11);
    // Draw adds at most one count per draw, so 300 here also means that no other line was drawn.
    EXPECT_EQ(counts[static_cast<std::size_t>(c.only)], 300) << c.only;
  }
}

TEST(DovaneWordID, EqualWeightsGiveEveryLine) {
  // Twelve equal weights share 24000 draws, so each line is due 2000 whatever the common weight
  // is.
  ScopedTable<DovaneWordID> table(Weights(std::vector<int>(12, 4)));
  std::array<int, 12> counts = Draw(24000, 3);
  for (int count : counts) EXPECT_NEAR(count, 2000, 150);
}

TEST(DovaneWordID, AShortTableDrawsOnlyTheLinesItHasAndSaysSoOnce) {
  // The capture starts before the first table is built, so warnings from all three tables in this
  // test land in it.
  engine::LogCapture log;
  ScopedTable<DovaneWordID> shortTable(Weights({1, 1, 1, 1, 1}), 5);
  // A weight of 1000 would swamp the total of 5 if the draw counted this row, and the sum checked
  // below would then fall short of 1000.
  shortTable[-1].Expect = 1000;  // the invalid row weighs nothing in the draw
  std::array<int, 12> counts = Draw(1000, 5);
  for (std::size_t i = 5; i < counts.size(); ++i) EXPECT_EQ(counts[i], 0) << i;
  EXPECT_EQ(counts[0] + counts[1] + counts[2] + counts[3] + counts[4], 1000);
  // Comparing the whole list proves that 1000 draws on one table gave a single warning.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"ID.DovaneWordRecords holds 5 rows for 12 clerk lines; the missing lines are never drawn."});

  // An empty row inside the table is no line either.
  ScopedTable<DovaneWordID> gap(Weights(std::vector<int>(12, 1)));
  // The table keeps its 12 entries, but one holds no row, so the draw has to step over a null
  // pointer as well as a short list.
  gap.table->Records[4] = nullptr;
  counts = Draw(1200, 9);
  EXPECT_EQ(counts[4], 0);

  ScopedTable<DovaneWordID> none(Weights({}), 0);
  EXPECT_EQ(DovaneWordID::Lottery(), DovaneWordID::DovaneWord_000);
  // The first table accounted for one warning, so exactly one more is expected from the two tables
  // after it.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2) << "a new short table is reported again";
}

}  // namespace
