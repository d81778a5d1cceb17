/*
 * Checks numeric helpers for clamping, ranges, wrapping, intervals, digits, angles and swaps, and
 * a few helpers that turn numbers into text. Tables of inputs and results pin down the edge cases,
 * such as reversed limits, NaN and zero divisors, where integer and float versions can differ. The
 * elapsed-time check depends on the engine's frame time, so it runs in a fixture that steps frames
 * of a fixed length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/core/StrUtil.h"
#include "framework/core/ValUtil.h"
#include "tests/support/TestRuntime.h"

namespace {

// NaN is unequal even to itself, so results that should be NaN are tested with std::isnan.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kTwoPi = 6.2831855f;

TEST(ValUtil, IntClampCases) {
  struct Case {
    int value, min, max, round;
  };
  const Case cases[] = {
      {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0}, {10, 0, 10, 10},
      {5, 10, 0, 0},    // min > max: the max test comes first
      {-5, 10, 0, 10},
  };
  // With the limits 10 and 0, the value 5 is above max and gives 0 at once, while -5 is not above
  // max but is below min and gives 10.
  for (Case c : cases) EXPECT_EQ(ValUtil::Round(c.value, c.min, c.max), c.round) << c.value << " in " << c.min << ".." << c.max;
  EXPECT_EQ(ValUtil::RoundMin(3, 5), 5);
  EXPECT_EQ(ValUtil::RoundMin(7, 5), 7);
  EXPECT_EQ(ValUtil::RoundMax(7, 5), 5);
  EXPECT_EQ(ValUtil::RoundMax(3, 5), 3);
  EXPECT_EQ(ValUtil::Round_0(-4), 0);
  EXPECT_EQ(ValUtil::Round_0(4), 4);
  EXPECT_EQ(ValUtil::Round_0(4, 3), 3);
  EXPECT_EQ(ValUtil::Round_0(-4, 3), 0);
  // The second argument is the upper limit: -4 exceeds -6, so -6 is returned without being raised
  // to 0.
  EXPECT_EQ(ValUtil::Round_0(-4, -6), -6) << "max first";
}

TEST(ValUtil, FloatClampCasesKeepTheirFractions) {
  EXPECT_EQ(ValUtil::Round(2.75f, 0.5f, 3.0f), 2.75f) << "Round clamps; it never makes an integer";
  EXPECT_EQ(ValUtil::Round(-0.1f, 0.5f, 3.0f), 0.5f);
  EXPECT_EQ(ValUtil::Round(3.5f, 0.5f, 3.0f), 3.0f);
  EXPECT_EQ(ValUtil::Round(5.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_EQ(ValUtil::RoundMin(0.25f, 0.5f), 0.5f);
  EXPECT_EQ(ValUtil::RoundMax(0.75f, 0.5f), 0.5f);
  EXPECT_EQ(ValUtil::Round_0(-0.5f), 0.0f);
  EXPECT_EQ(ValUtil::Round_0(0.5f, 0.25f), 0.25f);
  EXPECT_EQ(ValUtil::Round_0(-0.5f, 0.25f), 0.0f);
}

TEST(ValUtil, NaNPassesThroughTheClampsButNotTheTwoParameterRound0) {
  // Comparisons with NaN are false, so neither limit applies and the value comes back unchanged.
  EXPECT_TRUE(std::isnan(ValUtil::RoundMin(kNaN, 0.0f)));
  EXPECT_TRUE(std::isnan(ValUtil::RoundMax(kNaN, 1.0f)));
  EXPECT_TRUE(std::isnan(ValUtil::Round(kNaN, 0.0f, 1.0f)));
  EXPECT_TRUE(std::isnan(ValUtil::Round_0(kNaN)));
  // The form with an upper limit returns that limit for NaN.
  EXPECT_EQ(ValUtil::Round_0(kNaN, 2.0f), 2.0f);
  EXPECT_TRUE(ValUtil::IsNaN(kNaN));
  EXPECT_FALSE(ValUtil::IsNaN(std::numeric_limits<float>::infinity()));
  EXPECT_EQ(ValUtil::ModifyNaN(kNaN, 7.0f), 7.0f);
  EXPECT_EQ(ValUtil::ModifyNaN(1.0f, 7.0f), 1.0f);
}

TEST(ValUtil, BetweenCases) {
  EXPECT_TRUE(ValUtil::IsBw(1, 0, 1)) << "int: both bounds inclusive";
  EXPECT_TRUE(ValUtil::IsBw(0, 0, 1));
  EXPECT_FALSE(ValUtil::IsBw(2, 0, 1));
  EXPECT_FALSE(ValUtil::IsBw(1.0f, 0.0f, 1.0f)) << "float: upper bound exclusive";
  EXPECT_TRUE(ValUtil::IsBw(0.0f, 0.0f, 1.0f));
  // The ratio is (3 - 2) / (4 - 2) = 0.5 and is not clamped, so 6 gives 2.
  EXPECT_EQ(ValUtil::RatioBw(3, 2, 4), 0.5f);
  EXPECT_EQ(ValUtil::RatioBw(6, 2, 4), 2.0f);
  // Measured from the upper end: (6 - 3) / (6 - 2) = 0.75.
  EXPECT_EQ(ValUtil::RatioBwRev(3, 2, 6), 0.75f);
  // The inverse of RatioBw, also beyond the range: 2 + 1.5 * (4 - 2) = 5.
  EXPECT_EQ(ValUtil::ValueBw(1.5f, 2, 4), 5.0f);
}

TEST(ValUtil, RepeatCases) {
  struct Case {
    int value, count, expected;
  };
  // Results stay within 0 to count - 1 for negative values as well: -4 with count 3 gives 2, where
  // the % operator gives -1. A count of 0 gives 0 instead of dividing by zero.
  const Case cases[] = {{-1, 3, 2}, {3, 3, 0}, {7, 3, 1}, {5, 0, 0}, {0, 0, 0}, {0, 3, 0}, {-3, 3, 0}, {-4, 3, 2}, {2, 3, 2}};
  for (Case c : cases) EXPECT_EQ(ValUtil::Repeat(c.value, c.count), c.expected) << c.value << " % " << c.count;
}

TEST(ValUtil, IntervalOverlapCases) {
  struct Case {
    float sa, ea, sb, eb;
    bool overlaps;
  };
  const Case cases[] = {
      {0, 1, 1, 2, true},      // touching
      {0, 1, 1.5f, 2, false},  //
      {0, 10, 2, 3, true},     // B inside A
      {2, 3, 0, 10, true},     // A inside B
      {1.5f, 2, 0, 1, false},  //
      {-1, 0.5f, 0, 1, true},  // partial
  };
  for (Case c : cases) {
    EXPECT_EQ(ValUtil::CheckLineAndLine(c.sa, c.ea, c.sb, c.eb), c.overlaps) << c.sa << ".." << c.ea << " / " << c.sb << ".." << c.eb;
    // The integer overload is tried only on rows with whole bounds. A cast would cut 1.5 to 1 and
    // turn the separate intervals 0..1 and 1.5..2 into touching ones.
    if (c.sa == std::floor(c.sa) && c.ea == std::floor(c.ea) && c.sb == std::floor(c.sb) && c.eb == std::floor(c.eb)) {
      EXPECT_EQ(ValUtil::CheckLineAndLine(int(c.sa), int(c.ea), int(c.sb), int(c.eb)), c.overlaps);
    }
  }
}

TEST(ValUtil, RectAndPointIncludesEveryEdge) {
  const engine::Rect r{0, 0, 10, 5};
  EXPECT_TRUE(ValUtil::CheckRectAndPoint(r, 10, 2));
  EXPECT_FALSE(r.Contains({10, 2})) << "unlike the rectangle's own containment";
  EXPECT_TRUE(ValUtil::CheckRectAndPoint(r, 0, 5));
  EXPECT_FALSE(ValUtil::CheckRectAndPoint(r, 10.01f, 2));
}

TEST(ValUtil, DigitsAndFloorDivision) {
  struct Case {
    int num, digits;
  };
  // Zero counts as having no digits and a minus sign is not counted; 999 and 1000 check the step
  // at a power of ten.
  const Case cases[] = {{0, 0}, {9, 1}, {10, 2}, {-5, 1}, {999, 3}, {1000, 4}, {99999999, 8}, {2147483647, 10}};
  for (Case c : cases) EXPECT_EQ(ValUtil::GetDigit(c.num), c.digits) << c.num;
  EXPECT_EQ(ValUtil::FloorDiv(7, 2), 3);
  // The quotient -3.5 is rounded down to -4, where integer division would give -3.
  EXPECT_EQ(ValUtil::FloorDiv(-7, 2), -4);
  EXPECT_EQ(ValUtil::FloorDiv(1, 0), 2147483647) << "an infinite quotient saturates";
  EXPECT_EQ(ValUtil::FloorDiv(0, 0), 0);
}

TEST(ValUtil, RadianNormalizeCases) {
  engine::LogCapture log;
  const float pi = 3.14159265f;
  EXPECT_FLOAT_EQ(ValUtil::RadianNormalize(-pi / 2), 3 * pi / 2);
  EXPECT_EQ(ValUtil::RadianNormalize(0), 0.0f);
  EXPECT_NEAR(ValUtil::RadianNormalize(kTwoPi), 0.0f, 1e-6f);
  // The outermost values, -9.95 and 10.95 turns, each need ten whole turns to come into range, and
  // that still happens without a log entry.
  for (float turns : {-9.95f, -5.5f, -0.01f, 0.5f, 3.25f, 10.95f}) {
    float r = ValUtil::RadianNormalize(turns * kTwoPi);
    EXPECT_GE(r, 0.0f) << turns;
    EXPECT_LT(r, kTwoPi) << turns;
  }
  EXPECT_TRUE(log.Entries().empty());

  // 100 radians are almost 16 turns, but the reduction stops after 11 and logs it. The result,
  // about 30.9, is therefore still outside 0 to 2 pi, so callers cannot rely on that range for
  // large angles.
  EXPECT_NEAR(ValUtil::RadianNormalize(100), 100 - 11 * kTwoPi, 1e-3f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "RadianNormalize was Stopped. rad was 100"));
}

TEST(ValUtil, SwapsAndSwapSort) {
  std::string a = "x", b = "y";
  ValUtil::Swap(a, b);
  EXPECT_EQ(a + b, "yx");
  int lo = 5, hi = 2;
  // Swaps only when the first value is the larger, so the pair ends in ascending order.
  ValUtil::SwapSort(lo, hi);
  EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(2, 5));
  float flo = 1, fhi = 3;
  ValUtil::SwapSort(flo, fhi);
  EXPECT_EQ(std::make_pair(flo, fhi), std::make_pair(1.0f, 3.0f));
}

class ValUtilFrameTest : public tw::test::RuntimeTest {};

TEST_F(ValUtilFrameTest, IsElapIsTrueOnlyInTheFramePassingTheTime) {
  // Set before the first Step so that DeltaTime is 0.25 in each pass of the loop. Sums of 0.25 are
  // exact in a float, which allows the exact comparison with 1.25.
  SetFrameDelta(0.25f);
  Step();
  float timer = 0;
  int trueFrames = 0;
  float when = -1;
  for (int frame = 0; frame < 10; ++frame) {
    timer += engine::Time::DeltaTime();
    // The timer must already include this frame's delta. It goes from 1.0 to 1.25 in the fifth
    // pass, and only there does 1.1 lie between the previous and the present value.
    if (ValUtil::IsElap(timer, 1.1f)) {
      ++trueFrames;
      when = timer;
    }
    Step();
  }
  EXPECT_EQ(trueFrames, 1);
  EXPECT_EQ(when, 1.25f);
}

TEST(StrUtil, NumberTextCases) {
  EXPECT_EQ(StrUtil::ToStrWithZero(5, 3), "005");
  EXPECT_EQ(StrUtil::ToStrWithZero(1234, 2), "1234");
  EXPECT_EQ(StrUtil::ToStrWithZero(0, 1), "0");
  // The text "-5" is padded as a whole to three characters, which puts the zero before the sign.
  EXPECT_EQ(StrUtil::ToStrWithZero(-5, 3), "0-5");
  EXPECT_EQ(StrUtil::CountChar("a,b,,c", ','), 3);
  EXPECT_EQ(StrUtil::CountChar("", ','), 0);

  struct Case {
    int num, maxDigit;
    const char* zeros;
    const char* digits;
  };
  // The padding is maxDigit minus the digit count: 3 - 1 = 2 zeros for 5, and none once the number
  // is wide enough. Zero counts as having no digits, so it gets both zeros and still returns its
  // own "0".
  const Case cases[] = {{5, 3, "00", "5"}, {123, 2, "", "123"}, {0, 2, "00", "0"}, {1000000, 7, "", "1000000"}};
  for (Case c : cases) {
    auto [zeros, digits] = StrUtil::GetSplitZeroData(c.num, c.maxDigit);
    EXPECT_EQ(zeros, c.zeros) << c.num;
    EXPECT_EQ(digits, c.digits) << c.num;
  }
}

}  // namespace
