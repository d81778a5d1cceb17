// The automatic adjustment's rounding, and Apply adding to the offset in force.
#include "scenes/settings/AutoAdjustValue.h"

#include <gtest/gtest.h>

#include <vector>

#include "save/config/ConfigData.h"

namespace {

using Option::AutoAdjustValue;

// The zero band applies to the rounded value: 5.375 lies outside five but rounds to 5, so it gives
// 0, whereas −5.5 rounds to −6 and stays.
TEST(AutoAdjustValue, MeanRoundedHalfToEvenWithinFiveMillisecondsIsZero) {
  struct Case {
    std::vector<int> samples;
    int value;
  };
  // An empty list must give 0 without dividing by its size. The row with 700 sums to 656, and 656
  // / 8 = 82, so outliers count in full.
  for (const Case& c : std::vector<Case>{
           {{}, 0},
           {{5, 5, 5, 5, 5, 6, 6, 6}, 0},         // mean 5.375 (eight whole samples come no nearer 5.4) → 0
           {{6, 7, 6, 7, 6, 7, 6, 7}, 6},         // 6.5 → 6
           {{7, 8, 7, 8, 7, 8, 7, 8}, 8},         // 7.5 → 8
           {{-5, -6, -5, -6, -5, -6, -5, -6}, -6},  // −5.5 → −6
           {{2, 3}, 0},                            // 2.5 → 2 → 0
           {{-40, 10, 700, -20, 5, 0, 1, 0}, 82},  // 82 → 82
           {{-3, -4}, 0},                          // −3.5 → −4 → 0
       }) {
    EXPECT_EQ(AutoAdjustValue::Compute(c.samples), c.value) << ::testing::PrintToString(c.samples);
  }
}

// Apply changes the record it is given, and IsUseWirelessAdjust picks the field. The wireless step
// starts from −200: −200 − 350 = −550, which is held at −500.
TEST(AutoAdjustValue, ApplyAddsToTheOffsetOfTheCurrentOutputKindWithinTheRange) {
  UserDatas::ConfigData config;
  config.Game.WiredAudioAdjust = 30;
  AutoAdjustValue::Apply(config, 12);
  EXPECT_EQ(config.Game.WiredAudioAdjust, 42);
  EXPECT_EQ(config.Game.WirelessAdjust, -200) << "the other kind keeps its offset";
  config.Game.IsUseWirelessAdjust = true;
  AutoAdjustValue::Apply(config, -350);
  EXPECT_EQ(config.Game.WirelessAdjust, -500) << "clamped";
  EXPECT_EQ(config.Game.WiredAudioAdjust, 42);
}

}  // namespace
