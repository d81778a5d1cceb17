// The playback time synchronised with the output, on the null device.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/engine/audio/SoundFixture.h"

namespace {

using engine::PlaybackStatus;
using tw::test::WriteWav;

struct SyncedClockCase {
  const char* label;
  int fileRate;
  float frameDelta;
  std::int64_t startMs;
  float pitchCents;
  double speed;  // ms of cue time per ms of frame time
};

class SyncedTime : public tw::test::SoundTest, public ::testing::WithParamInterface<SyncedClockCase> {};

// A 500 ms cue: the synced time must equal the frame clock at every frame,
// through the cue's end and past it, whatever the file rate, frame length,
// start offset or pitch.
TEST_P(SyncedTime, FollowsTheFrameClockThroughTheEndAndPastIt) {
  const SyncedClockCase& c = GetParam();
  SetFrameDelta(c.frameDelta);
  WriteWav(Root() / "a.wav", c.fileRate, 1, c.fileRate / 2, [](int, int) { return 0.25f; });
  WriteSheet("S.acb", R"([{"id": 0, "name": "Tone", "file": "a.wav", "category": "NoteFX"}])");
  auto sheet = Load("S", "S.acb");
  engine::SoundPlayer player;
  player.SetCue(sheet, 0);
  player.SetStartTime(c.startMs);
  player.SetPitch(c.pitchCents);
  engine::Playback pb = player.Start();
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::Preparing);
  EXPECT_DOUBLE_EQ(pb.GetTimeSyncedWithAudio(), static_cast<double>(c.startMs));

  const double frameMs = static_cast<double>(c.frameDelta) * 1000.0;
  // Whole output frames per step, as the null device renders them.
  double renderedFrames = 0;
  // The frame that loaded the sheet left a part-frame over.
  double carry = static_cast<double>(c.frameDelta) * engine::kOutputRate;
  carry -= std::floor(carry);
  bool ended = false;
  for (int k = 1; k <= 90; ++k) {
    Step();
    double want = static_cast<double>(c.frameDelta) * engine::kOutputRate + carry;
    renderedFrames += std::floor(want);
    carry = want - std::floor(want);
    double expected = static_cast<double>(c.startMs) + renderedFrames / engine::kOutputRate * 1000.0 * c.speed;
    double synced = pb.GetTimeSyncedWithAudio();
    ASSERT_NEAR(synced, expected, 1e-6) << "frame " << k;
    PlaybackStatus st = pb.GetStatus();
    if (synced < 500.0) {
      ASSERT_EQ(st, PlaybackStatus::Playing) << "frame " << k;
    } else {
      ASSERT_EQ(st, PlaybackStatus::PlayEnd) << "frame " << k;
      ended = true;
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_GT(pb.GetTimeSyncedWithAudio(), 500.0 + frameMs) << "still rising after the end";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyncedTime,
    ::testing::Values(SyncedClockCase{"48k_60fps", 48000, 1.0f / 60, 0, 0, 1.0},
                      SyncedClockCase{"44k_60fps", 44100, 1.0f / 60, 0, 0, 1.0},
                      SyncedClockCase{"48k_odd_frames", 48000, 0.0173f, 0, 0, 1.0},
                      SyncedClockCase{"start_offset", 48000, 1.0f / 60, 200, 0, 1.0},
                      SyncedClockCase{"octave_up", 22050, 1.0f / 60, 0, 1200, 2.0}),
    [](const auto& info) { return std::string(info.param.label); });

class SyncedTimeTest : public tw::test::SoundTest {
 protected:
  std::shared_ptr<engine::CueSheet> ToneSheet(int ms, const char* extra = "") {
    WriteWav(Root() / "a.wav", 48000, 2, 48 * ms, [](int, int) { return 0.5f; });
    WriteSheet("S.acb", std::string(R"([{"id": 0, "name": "Tone", "file": "a.wav")") + extra + "}]");
    return Load("S", "S.acb");
  }
};

// The player's and the playback's pause flags are independent: the time stands
// still while either is set and goes on from where it stood.
TEST_F(SyncedTimeTest, FreezesWhilePlayerOrPlaybackIsPaused) {
  auto sheet = ToneSheet(2000);
  engine::SoundPlayer player;
  player.SetCue(sheet, 0);
  engine::Playback pb = player.Start();
  Step(10);
  const double at10 = pb.GetTimeSyncedWithAudio();
  EXPECT_NEAR(at10, 10 * 1000.0 / 60, 1e-6);

  player.Pause();
  pb.Pause();
  Step(5);
  EXPECT_DOUBLE_EQ(pb.GetTimeSyncedWithAudio(), at10);
  EXPECT_EQ(pb.GetTime(), static_cast<std::int64_t>(at10));
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::Playing);
  EXPECT_EQ(OutputFrames(), 800);
  EXPECT_EQ(Left(400), 0.0f) << "paused voices are silent";

  player.Resume();
  Step(5);
  EXPECT_DOUBLE_EQ(pb.GetTimeSyncedWithAudio(), at10) << "the playback's own flag still holds it";
  EXPECT_TRUE(pb.IsPaused());
  EXPECT_FALSE(player.IsPaused());

  pb.Resume();
  Step(3);
  EXPECT_NEAR(pb.GetTimeSyncedWithAudio(), at10 + 3 * 1000.0 / 60, 1e-6);

  // A playback started on a paused player starts paused.
  player.Pause();
  engine::Playback second = player.Start();
  Step(4);
  EXPECT_DOUBLE_EQ(second.GetTimeSyncedWithAudio(), 0.0);
  player.Resume();
  Step(1);
  EXPECT_NEAR(second.GetTimeSyncedWithAudio(), 1000.0 / 60, 1e-6);
}

// A cue whose manifest length runs past its sound: the play goes on in silence
// until the synced time reaches the length, then ends.
TEST_F(SyncedTimeTest, EndsWhenTheSyncedTimeReachesTheCueLength) {
  auto sheet = ToneSheet(100, R"(, "length": 250)");
  ASSERT_EQ(sheet->GetCueInfo(0)->length, 250);
  engine::SoundPlayer player;
  player.SetCue(sheet, 0);
  engine::Playback pb = player.Start();
  Step(14);  // 233 ms
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::Playing);
  EXPECT_EQ(player.GetStatus(), PlaybackStatus::Playing);
  EXPECT_EQ(Left(10), 0.0f) << "past the sound, silence";
  Step(1);  // 250 ms
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::PlayEnd);
  EXPECT_EQ(player.GetStatus(), PlaybackStatus::PlayEnd);
  EXPECT_NEAR(pb.GetTimeSyncedWithAudio(), 250.0, 1e-6);

  // Pausing while it runs on in silence freezes it there too.
  engine::Playback again = player.Start();
  Step(9);  // 150 ms, past the 100 ms of sound
  again.Pause();
  Step(20);
  EXPECT_NEAR(again.GetTimeSyncedWithAudio(), 150.0, 1e-6);
  EXPECT_EQ(again.GetStatus(), PlaybackStatus::Playing);
}

// A stop freezes the time where the output stood; the status says Stop.
TEST_F(SyncedTimeTest, StopFreezesTheTime) {
  auto sheet = ToneSheet(1000);
  engine::SoundPlayer player;
  player.SetCue(sheet, 0);
  engine::Playback pb = player.Start();
  Step(6);
  pb.Stop();
  EXPECT_EQ(pb.GetStatus(), PlaybackStatus::Stop);
  EXPECT_EQ(player.GetStatus(), PlaybackStatus::Stop);
  Step(6);
  EXPECT_NEAR(pb.GetTimeSyncedWithAudio(), 100.0, 1e-6);
  EXPECT_EQ(sound->VoiceCount(), 0);
}

}  // namespace
