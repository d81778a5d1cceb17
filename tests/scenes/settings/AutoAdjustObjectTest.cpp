// The automatic adjustment from the built content, by touches on its lane
// over a one-measure calibration cue (the content's lasts three minutes a
// loop, too long for nine loops here): the first loop gives no sample, one sample a
// loop, eight end the measuring; the result with its range; Apply adds to the
// offset in force; Retry measures again from loop 0.
#include "scenes/settings/AutoAdjustObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ui/TWButton.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/JudgeAdjustLane.h"
#include "tests/scenes/settings/CalibrationTest.h"

namespace {

using Option::AutoAdjustObject;
using Option::JudgeAdjustLane;
using S = AutoAdjustObject::eState;

class AutoAdjustObjectTest : public tw::test::CalibrationTest {
 protected:
  void SetUp() override {
    CalibrationTest::SetUp();
    StartLevelSound();
    engine::GameObject* go = FromContent("UI/Option/AutoAdjust");
    ASSERT_TRUE(go);
    screen = go->GetComponent<AutoAdjustObject>();
    ASSERT_TRUE(screen && screen->Player);
    lane = screen->Player.Get();
  }
  // Waits for the lane to start, then taps the lane once in each loop
  // (several times where taps says so), each at `phase` ms into the loop.
  void TapLoops(const std::vector<int>& taps, double phase) {
    ASSERT_TRUE(StepUntil([&] { return lane->State() == JudgeAdjustLane::eState::Playing; }, 200));
    const double loop = lane->Player.LoopLengthMs();
    const double frame = 1000.0 / 60.0;
    for (size_t l = 0; l < taps.size(); ++l)
      for (int n = 0; n < taps[l]; ++n) {
        const double at = static_cast<double>(l) * loop + phase + n * 200.0;
        // The touch lands in the frame whose synced time first reaches `at`.
        while (lane->Player.PlayBack.GetTimeSyncedWithAudio() + frame < at) Step();
        const engine::Vector2 c = Centre(lane);
        input->Down(0, c).Wait().Up(0, c);
        Step(2);
      }
  }

  AutoAdjustObject* screen = nullptr;
  JudgeAdjustLane* lane = nullptr;
};

TEST_F(AutoAdjustObjectTest, OneSampleALoopAfterTheFirstEightEndTheMeasuringAndApplyAddsToTheOffset) {
  UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = 30;
  int applied = 0;
  screen->OnApply = [&] { ++applied; };
  EXPECT_EQ(screen->State(), S::Intro);
  ASSERT_TRUE(StepUntil([&] { return lane->State() == JudgeAdjustLane::eState::Playing; }, 200));
  Step(20);
  Screenshot("AutoAdjust_Measuring_Phone");
  // Loop 0 and a second tap in loop 3 give no sample; eight loops do.
  TapLoops({1, 1, 1, 2, 1, 1, 1, 1, 1}, 150.0);
  EXPECT_EQ(screen->ErrorTapCount, 2);
  ASSERT_EQ(screen->Samples.size(), 8u);
  // At 150 ms into a loop, lane time mod q = 180 ms with the 30 ms offset:
  // 40 ms before the 220 ms mark, less what the frame rounding gives.
  for (int s : screen->Samples) {
    EXPECT_GE(s, 23);
    EXPECT_LE(s, 40);
  }
  EXPECT_EQ(screen->State(), S::PostSampling);
  EXPECT_EQ(lane->State(), JudgeAdjustLane::eState::PostPlay);
  ASSERT_TRUE(StepUntil([&] { return screen->State() == S::Confirm; }, 40));
  Step(40);
  const int value = screen->AdjustValue();
  EXPECT_GT(value, 20);
  std::string range = "(";
  const auto [lo, hi] = std::minmax_element(screen->Samples.begin(), screen->Samples.end());
  range += "<color=#ff6666>+" + std::to_string(*lo) + "ms</color> ～ <color=#ff6666>+" + std::to_string(*hi) + "ms</color>)\n";
  EXPECT_EQ(screen->ResultText->GetText(),
            "測定結果\n<color=#ff6666>+" + std::to_string(value) + "ms</color>\n<size=20>" + range + "</size>");
  Screenshot("AutoAdjust_Result_Phone");

  Tap(screen->ApplyButton.Get());
  EXPECT_EQ(UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust, 30 + value) << "added to the offset in force";
  EXPECT_EQ(applied, 1);

  // Retry: the lane starts again from loop 0, whose taps are no samples.
  Tap(screen->RetryButton.Get());
  EXPECT_EQ(screen->State(), S::Intro);
  EXPECT_TRUE(screen->Samples.empty());
  TapLoops({1, 1}, 150.0);
  EXPECT_EQ(lane->Player.LoopCount, 1);
  EXPECT_EQ(screen->ErrorTapCount, 1);
  EXPECT_EQ(screen->Samples.size(), 1u);
}

TEST_F(AutoAdjustObjectTest, WhileMeasuringTheResultButtonsAreOffAndCancelEndsTheScreen) {
  Step(150);
  ASSERT_EQ(lane->State(), JudgeAdjustLane::eState::Playing);
  Tap(screen->RetryButton.Get());
  Tap(screen->ApplyButton.Get());
  EXPECT_EQ(screen->State(), S::Intro);
  EXPECT_EQ(UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust, 0);
  Tap(screen->CancelButton.Get());
  EXPECT_EQ(screen->State(), S::Done);
  EXPECT_EQ(lane->State(), JudgeAdjustLane::eState::Idle);
}

}  // namespace
