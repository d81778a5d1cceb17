// The small debug widgets: their stored keys and texts.
#include <gtest/gtest.h>

#include "debug/widgets/BackGroundShader.h"
#include "debug/widgets/DrawUtil.h"
#include "debug/widgets/FpsText.h"
#include "debug/widgets/JudgeAdjustTest.h"
#include "engine/storage/Preferences.h"
#include "tests/support/UiTest.h"

namespace {

// Exercises the debug widgets by calling their methods directly, then compares their public fields
// and the values they leave in Preferences. The fixture deletes the two keys these widgets write
// before and after each test, so a stored choice cannot decide how a later widget starts. The
// outline check needs no fixture, since it only looks at the segments a static function returns.
class DebugWidgetsTest : public tw::test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Forget();
  }
  void TearDown() override {
    Forget();
    UiTest::TearDown();
  }
  static void Forget() {
    engine::Preferences::DeleteKey("BackGroundShader");
    engine::Preferences::DeleteKey("JudgeAdjustTest");
  }
};

TEST_F(DebugWidgetsTest, TheShaderPickerStartsOnOneAndStoresOnlyWhenTurnedOn) {
  BackGroundShader picker;
  EXPECT_EQ(picker.Toggles, (std::vector<bool>{false, true, false, false}));
  picker.OnToggle(3, true);
  EXPECT_EQ(engine::Preferences::GetInt("BackGroundShader", -1), 3);
  EXPECT_EQ(picker.Toggles, (std::vector<bool>{false, false, false, true}));
  // Turning an entry off leaves the stored index alone, which is why the picker built last starts
  // on 3.
  picker.OnToggle(3, false);
  EXPECT_EQ(engine::Preferences::GetInt("BackGroundShader", -1), 3);
  EXPECT_EQ(BackGroundShader().Toggles, (std::vector<bool>{false, false, false, true}));
}

TEST_F(DebugWidgetsTest, TheJudgeAdjustValueStepsByAHundredth) {
  JudgeAdjustTest value;
  EXPECT_EQ(value.Label, "0.000ms");
  for (int i = 0; i < 3; ++i) value.Add2();
  EXPECT_EQ(value.Label, "0.030ms");
  value.Reset();
  value.Add1();
  EXPECT_EQ(value.Label, "-0.010ms");
  EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("JudgeAdjustTest"), -0.01f);
}

TEST_F(DebugWidgetsTest, TheFrameRateTextRefreshesTwiceASecond) {
  FpsText fps;
  // Frame 29 is at 0.483 s, short of the half second; frame 30 lands on 0.5 s, and 30 frames in
  // 0.5 s read 60.0.
  for (int frame = 1; frame < 30; ++frame) fps.Step(frame / 60.0);
  EXPECT_EQ(fps.Text, "") << "before half a second";
  fps.Step(30 / 60.0);
  EXPECT_EQ(fps.Text, "60.0fps");
  fps.Text.clear();
  for (int frame = 31; frame < 60; ++frame) fps.Step(frame / 60.0);
  EXPECT_EQ(fps.Text, "");
  fps.Step(60 / 60.0);
  EXPECT_EQ(fps.Text, "60.0fps");
  EXPECT_EQ(fps.anchoredX, 8) << "the safe area's x + 8";
}

TEST(DebugDrawUtil, AnOutlineIsClosed) {
  auto segments = DrawUtil::Rect({1, 0, 0, 1}, {{0, 0}, {10, 0}, {10, 10}});
  ASSERT_EQ(segments.size(), 3u);
  // The closing segment runs from the first point (0, 0) to the last (10, 10).
  EXPECT_EQ(segments[2].first.x, 0);
  EXPECT_EQ(segments[2].second.y, 10);
}

}  // namespace
