/*
 * Checks weighted drawing by counting results from a seeded generator, and checks the list
 * operations directly. The generator's state is global, so the counting helper seeds it before
 * each batch.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "framework/core/Lottery.h"

namespace {

// Draws n times from a seeded generator and counts each result.
std::map<int, int> Draw(const Lottery& lottery, int n, int seed = 42) {
  // Seeding on every call makes equal arguments give equal counts, whichever tests ran before.
  engine::Random::InitState(seed);
  std::map<int, int> counts;
  for (int i = 0; i < n; ++i) ++counts[lottery.Evaluate()];
  return counts;
}

TEST(Lottery, DegenerateCases) {
  Lottery empty;
  // An empty lottery returns 0, which looks the same as drawing an element whose Index is 0.
  EXPECT_EQ(empty.Evaluate(), 0);

  Lottery allZero;
  allZero.Add(7, 0);
  allZero.Add(9, 0);
  EXPECT_EQ(Draw(allZero, 50), (std::map<int, int>{{7, 50}})) << "all weights 0: the first element";

  Lottery oneWeighted;
  oneWeighted.Add(7, 0);
  oneWeighted.Add(9, 5);
  EXPECT_EQ(Draw(oneWeighted, 50), (std::map<int, int>{{9, 50}})) << "a weight of 0 is never drawn";
}

TEST(Lottery, DrawsFollowTheWeights) {
  Lottery lottery;
  lottery.Add(10, 1);
  lottery.Add(20, 3);
  lottery.Add(30, 6);
  auto counts = Draw(lottery, 10000);
  // The weights add up to 10, so 1 in 10 of 10000 draws is 1000. The margins are about five
  // standard deviations.
  EXPECT_NEAR(counts[10], 1000, 150);
  EXPECT_NEAR(counts[20], 3000, 250);
  EXPECT_NEAR(counts[30], 6000, 250);
  EXPECT_EQ(Draw(lottery, 100, 5), Draw(lottery, 100, 5)) << "a seeded run repeats";
}

TEST(Lottery, EqualWeightsCoverEveryElement) {
  Lottery greetings;
  for (int line = 0; line < 4; ++line) greetings.Add(line, 1);
  auto counts = Draw(greetings, 400);
  ASSERT_EQ(counts.size(), 4u);
  // About 100 draws are expected for each line.
  for (auto [line, n] : counts) EXPECT_GT(n, 60) << line;
}

TEST(Lottery, RemoveTakesAListPositionAndFailsOutsideTheList) {
  Lottery lottery;
  lottery.Add(5, 1);
  lottery.Add(6, 1);
  lottery.Add(7, 1);
  // Removes position 1, which holds Index 6. Two elements remain, so position 2 is then out of
  // range.
  lottery.Remove(1);
  ASSERT_EQ(lottery.Elements().size(), 2u);
  EXPECT_EQ(lottery.Elements()[0].Index, 5);
  EXPECT_EQ(lottery.Elements()[1].Index, 7);
  EXPECT_THROW(lottery.Remove(2), std::out_of_range);
  EXPECT_THROW(lottery.Remove(-1), std::out_of_range);
  lottery.Clear();
  EXPECT_TRUE(lottery.Elements().empty());
}

}  // namespace
