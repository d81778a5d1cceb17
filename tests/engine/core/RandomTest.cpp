/*
 * Checks the engine's random numbers: repeatable streams, and the bounds of integer and float
 * ranges. InitState seeds one stream shared by all callers, so each test seeds it first and does
 * not depend on what ran before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {

std::vector<int> Draws(int seed, int n) {
  engine::Random::InitState(seed);
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1000));
  return out;
}

TEST(Random, ASeedRepeatsItsStreamAndAnotherSeedDoesNot) {
  EXPECT_EQ(Draws(3, 20), Draws(3, 20));
  EXPECT_NE(Draws(3, 20), Draws(4, 20));
}

TEST(Random, IntegerRangesExcludeTheirMaximum) {
  engine::Random::InitState(1);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(engine::Random::Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range gives its minimum";
  EXPECT_EQ(engine::Random::Range(5, 1), 5);
  for (int i = 0; i < 100; ++i) {
    // The width of this range is 4294967295, which does not fit in an int.
    int v = engine::Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
  }
}

TEST(Random, FloatRangesStayWithinBothEnds) {
  engine::Random::InitState(2);
  for (int i = 0; i < 1000; ++i) {
    float v = engine::Random::Range(0.1f, 0.7f);
    ASSERT_GE(v, 0.1f);
    ASSERT_LE(v, 0.7f);
    // Swapped float ends still span the range, whereas swapped integer ends give the first
    // argument.
    float w = engine::Random::Range(3.0f, -3.0f);
    ASSERT_GE(w, -3.0f);
    ASSERT_LE(w, 3.0f);
  }
}

}  // namespace
