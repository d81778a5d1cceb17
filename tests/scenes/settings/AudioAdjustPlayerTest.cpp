// The calibration clock against the synced playback time: the beat list, the
// loop count at a backwards jump of the time, and the lane time with the
// offset in force, across a loop boundary; and on the built content's
// looping cue, whose synced time never goes back, the clock folding it.
#include "scenes/settings/AudioAdjustPlayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "save/config/ConfigData.h"
#include "tests/scenes/settings/CalibrationTest.h"

namespace {

using Option::AudioAdjustPlayer;

class AudioAdjustPlayerTest : public tw::test::MenuSceneTest {};

TEST_F(AudioAdjustPlayerTest, BeatsFallEveryQuarterOfAMeasureUpToTheEnd) {
  AudioAdjustPlayer player;
  player.Initialize();
  EXPECT_NEAR(player.MeasureInterval(), 60.0f / 113.0f * 4.0f, 1e-6f);
  ASSERT_EQ(player.BeatList.size(), 339u);
  EXPECT_EQ(player.BeatList.front(), 0.0f);
  EXPECT_NEAR(player.BeatList.back(), 338 * 60.0 / 113.0, 1e-3);
  EXPECT_LT(player.BeatList.back(), player.EndSecond);
}

TEST_F(AudioAdjustPlayerTest, TheLaneTimeCountsOneMeasurePerLoopAndAddsTheOffsetInForce) {
  UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = 30;
  AudioAdjustPlayer player;
  player.Initialize();
  player.Play();
  const float m = player.MeasureInterval();
  struct Case {
    double syncedMs;
    int loops;
    double total;  // lane time (s)
  };
  // The cue is one measure long: the time runs to just below 2123.9 ms and starts again.
  for (const Case& c : {Case{0, 0, 0.030}, Case{1000, 0, 1.030}, Case{2110, 0, 2.140},
                        Case{5, 1, m + 0.035}, Case{1000, 1, m + 1.030}, Case{2120, 1, m + 2.150},
                        Case{10, 2, 2 * m + 0.040}}) {
    player.UpdateSeconds(c.syncedMs);
    EXPECT_EQ(player.LoopCount, c.loops) << c.syncedMs;
    EXPECT_NEAR(player.TotalSecond(), c.total, 1e-4) << c.syncedMs;
  }
  // The wireless kind has its own offset (−200 ms in a new record).
  UserDatas::ConfigData::Ins()->Game.IsUseWirelessAdjust = true;
  EXPECT_NEAR(player.TotalSecond(), 2 * m + 0.010 - 0.200, 1e-4);
  // A new run measures from loop 0 again.
  player.Play();
  EXPECT_EQ(player.LoopCount, 0);
  EXPECT_EQ(player.Second, 0.0f);
}

class CalibrationCueTest : public tw::test::CalibrationTest {
 protected:
  void SetUp() override {
    CalibrationTest::SetUp();
    StartContentSound();
  }
};

TEST_F(CalibrationCueTest, TheLoopingCueIsOneMeasureAndTheClockCountsItsLoopsOnTheSyncedTime) {
  UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = 40;
  AudioAdjustPlayer player;
  player.Initialize();
  player.Play();
  const double loop = player.LoopLengthMs();
  ASSERT_NEAR(loop, player.MeasureInterval() * 1000.0, 0.05) << "one measure a pass";
  int loopsSeen = 0;
  // Five seconds: past two loop boundaries.
  for (int frame = 0; frame < 300; ++frame) {
    Step();
    player.UpdateSeconds();
    const double synced = player.PlayBack.GetTimeSyncedWithAudio();
    const int loops = static_cast<int>(std::floor(synced / loop));
    ASSERT_EQ(player.LoopCount, loops) << "frame " << frame << ", synced " << synced;
    ASSERT_NEAR(player.Second, std::fmod(synced, loop) / 1000.0, 1e-5) << "frame " << frame;
    // The lane time runs on with the audio across the loops, with the offset.
    ASSERT_NEAR(player.TotalSecond(), synced / 1000.0 + 0.040, 2e-4) << "frame " << frame;
    loopsSeen = loops;
  }
  EXPECT_EQ(loopsSeen, 2);
  player.Stop();
  player.Play();
  EXPECT_EQ(player.LoopCount, 0) << "a new run counts from 0";
}

}  // namespace
