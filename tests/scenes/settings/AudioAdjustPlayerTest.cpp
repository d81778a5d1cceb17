// The calibration clock against the synced playback time: the beat list, the
// loop count at a backwards jump of the time, and the lane time with the
// offset in force, across a loop boundary; and on looping cues, whose synced
// time never goes back, the clock folding it.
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
  // A one-measure cue: the time runs to just below 2123.9 ms and starts again.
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
  // Runs the clock on the cue for frames of delta seconds: a loop is counted
  // at each pass of the cue, the time is the position in the cue, and the
  // lane time adds one measure a loop, so it runs on with the audio less the
  // measures beyond the first of every pass. Returns the loops counted.
  int RunClock(float delta, int frames, int measuresPerPass) {
    UserDatas::ConfigData::Ins()->Game.WiredAudioAdjust = 40;
    AudioAdjustPlayer player;
    player.Initialize();
    player.Play();
    const double loop = player.LoopLengthMs();
    const double m = player.MeasureInterval();
    EXPECT_NEAR(loop, measuresPerPass * m * 1000.0, 0.05) << "whole measures a pass";
    SetFrameDelta(delta);
    int loopsSeen = 0;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      player.UpdateSeconds();
      const double synced = player.PlayBack.GetTimeSyncedWithAudio();
      const int loops = static_cast<int>(std::floor(synced / loop));
      EXPECT_EQ(player.LoopCount, loops) << "frame " << frame << ", synced " << synced;
      EXPECT_NEAR(player.Second, std::fmod(synced, loop) / 1000.0, 1e-5) << "frame " << frame;
      const double lane = synced / 1000.0 - loops * (measuresPerPass - 1) * m + 0.040;
      EXPECT_NEAR(player.TotalSecond(), lane, 2e-4) << "frame " << frame;
      if (HasFailure()) break;
      loopsSeen = loops;
    }
    SetFrameDelta(1 / 60.0f);
    player.Stop();
    player.Play();
    EXPECT_EQ(player.LoopCount, 0) << "a new run counts from 0";
    return loopsSeen;
  }
};

// The built content's cue: as long as the beat list, in whole measures, so
// that a listening run hears every beat and the tapping lane keeps the beat
// across the loop. Two passes in frames of a third of a second.
TEST_F(CalibrationCueTest, TheContentCueLastsTheBeatListInWholeMeasuresAndTheClockFoldsItsSyncedTime) {
  StartContentSound();
  {
    AudioAdjustPlayer player;
    player.Initialize();
    player.Play();
    EXPECT_GE(player.LoopLengthMs(), player.EndSecond * 1000.0) << "no beat of the list falls past the cue";
  }
  EXPECT_EQ(RunClock(1 / 3.0f, 1100, 85), 2);
}

// A one-measure cue: the lane time runs on with the audio across its loops.
TEST_F(CalibrationCueTest, OnAOneMeasureCueTheLaneTimeRunsOnWithTheAudio) {
  StartLevelSound();
  EXPECT_EQ(RunClock(1 / 60.0f, 300, 1), 2);
}

}  // namespace
