// The song clock: on the null sound device through a demo chart's lead-in,
// play and end (pause and resume included), and with a scripted player for
// the state rules, the end margin, seeks and the pitch control.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/audio/SoundSystem.h"
#include "engine/core/Time.h"
#include "play/clock/MiddlewareSongPlayer.h"
#include "play/clock/ScorePlayerBase.h"
#include "play/core/PlayConfig.h"
#include "play/score/ScoreIO.h"
#include "tests/play/support/ScriptedSongPlayer.h"
#include "tests/support/SoundRoot.h"
#include "tests/support/TestRuntime.h"
#include "tests/play/support/DemoContent.h"

namespace {

using State = ScorePlayerBase::eState;
using engine::PlaybackStatus;

using tw::test::ReadContent;

// A square wave, so the song is not silent.
std::vector<std::int16_t> SquareWave(int frames) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = i % 64 < 32 ? 3000 : -3000;
  return samples;
}

// The first demo chart with the song's sheet: a short sound whose cue lasts 4 s.
class SongClockOnTheNullDevice : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    root = std::filesystem::temp_directory_path() / ("tw_clock_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root / "Tarnwick.acf")
        << R"({"categories": [{"id": 1, "name": "Song"}], "controls": [{"id": 0, "name": "SongPitch"}]})";
    std::ofstream(root / "u001.acb") << R"({"cues": [{"id": 0, "name": "MP_u001", "file": "u001.wav",
        "category": "Song", "length": 4000, "pitchControl": "SongPitch"}]})";
    tw::test::WriteMonoWav(root / "u001.wav", SquareWave(4800));
    engine::SoundSystem& sound = engine::SoundSystem::Get();
    sound.SetFileRoot(root);
    ASSERT_TRUE(sound.LoadProjectConfig("Tarnwick.acf"));
    auto sheet = sound.AddCueSheet("u001", "u001.acb", "");
    Step();
    ASSERT_TRUE(sheet->IsReady()) << sheet->ErrorText();

    score = std::make_shared<Score::ScoreResource>();
    score->Copy(*Score::ScoreIO::ParseScore(ReadContent("Songs/u001/Score_0.json")));
    score->CueSheet = sheet;
    score->CueInfo = *sheet->GetCueInfo(0);
    PlayConfig::SetLookup([this] {
      PlayConfig::Values v;
      v.AudioAdjustSecond = adjust;
      return v;
    });
  }
  void TearDown() override {
    PlayConfig::SetLookup(nullptr);
    RuntimeTest::TearDown();
    std::filesystem::remove_all(root);
  }
  // One frame of the play: the runtime's, then the clock's step.
  void Frame(ScorePlayerBase& clock) {
    Step();
    clock.Update();
  }

  std::filesystem::path root;
  std::shared_ptr<Score::ScoreResource> score;
  float adjust = 0.05f;
};

TEST_F(SongClockOnTheNullDevice, SecondFollowsTheLeadInTheSyncedAudioAndTheEndMargin) {
  const float start = score->Header.AudioStartSecond;
  const float margin = score->Header.AudioEndMarginSecond;
  ASSERT_EQ(start, 2.0f) << "the demo charts' lead-in";
  ASSERT_EQ(margin, 1.0f);
  const float dt = engine::Time::DeltaTime();

  ScorePlayerBase clock;
  clock.Initialize(score);
  EXPECT_EQ(clock.AudioLength(), 4.0f);
  clock.Reset(false);
  clock.Update();
  EXPECT_EQ(clock.State(), State::Idle);
  EXPECT_EQ(clock.Second, 0.0f) << "idle: no offset";

  clock.Play();
  // Lead-in: the offset plus frame time, until it passes the audio start.
  float leadIn = 0.0f;
  int frames = 0;
  while (clock.State() == State::BeforePlay) {
    Frame(clock);
    leadIn += dt;
    ++frames;
    if (clock.State() == State::BeforePlay) {
      ASSERT_FLOAT_EQ(clock.Second, adjust + leadIn) << "frame " << frames;
      ASSERT_LE(leadIn, start);
    }
    ASSERT_LT(frames, 200);
  }
  EXPECT_GT(leadIn, start) << "the audio starts in the first frame past the lead-in";
  EXPECT_EQ(clock.State(), State::Playing);

  // Playing: the synced time of the playback, a frame's worth each frame;
  // paused, it stands still; resumed, it goes on from there.
  auto& source = static_cast<MiddlewareSongPlayer&>(*clock.Source);
  float lastSync = clock.SyncSecond;
  int playing = 0;
  int pausedFrames = 0;
  while (clock.State() == State::Playing) {
    if (playing == 60) clock.IsPause(true);
    if (playing == 90) clock.IsPause(false);
    const bool paused = clock.IsPause();
    Frame(clock);
    ++playing;
    if (clock.State() != State::Playing) break;
    ASSERT_FLOAT_EQ(clock.Second, adjust + start + clock.SyncSecond) << "frame " << playing;
    ASSERT_FLOAT_EQ(clock.SyncSecond, float(source.PlaybackTimeSyncedWithAudio() / 1000.0));
    const float step = clock.SyncSecond - lastSync;
    if (paused) {
      ++pausedFrames;
      ASSERT_EQ(step, 0.0f) << "paused, frame " << playing;
      ASSERT_TRUE(source.Player().IsPaused());
    } else if (playing > 2 && playing != 91) {
      ASSERT_NEAR(step, dt, 1e-4f) << "frame " << playing;
    }
    lastSync = clock.SyncSecond;
    ASSERT_LT(playing, 400);
  }
  EXPECT_EQ(pausedFrames, 30);
  // 4 s of audio at 60 frames a second, with 30 paused frames and a frame or two to start.
  EXPECT_NEAR(playing, 240 + 30 + 1, 2);

  // The audio has ended. The time handed over (the audio's, 4 s) is past the
  // chart's 1 s end margin, so the clock passes AfterPlay and is Done in the
  // same step, its second counting on from the end margin.
  EXPECT_TRUE(clock.IsDone());
  EXPECT_FLOAT_EQ(clock.Second, adjust + start + 4.0f + margin);
  // Done: the song time runs on and the audio fades out.
  const float done = clock.Second;
  Frame(clock);
  EXPECT_NEAR(clock.Second - done, dt, 1e-5f);
  EXPECT_TRUE(source.Player().HasFader());
  EXPECT_EQ(source.Player().FadeOutTime(), 5000);
  for (int i = 0; i < 200; ++i) Frame(clock);
  EXPECT_TRUE(clock.IsDone());
}

using ScriptedPlayer = tw::test::ScriptedSongPlayer;

class SongClockRules : public tw::test::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    SetFrameDelta(0.25f);
    score = std::make_shared<Score::ScoreResource>();
    score->Header.AudioStartSecond = 1.0f;
    score->Header.AudioEndMarginSecond = 2.0f;
    score->CueSheet = std::make_shared<engine::CueSheet>("song", "song.acb", "");
    score->CueInfo.length = 3000;
    clock.PlayerFactory = [this] {
      auto player = std::make_unique<ScriptedPlayer>(log);
      this->player = player.get();
      return player;
    };
    clock.Initialize(score);
  }
  void Frame() {
    Step();
    clock.Update();
  }
  // One frame of the audio playing (the player reports a quarter second more).
  void AudioFrame() {
    if (player->status == PlaybackStatus::Playing && !player->paused) player->syncedMs += 250;
    Frame();
  }

  std::shared_ptr<Score::ScoreResource> score;
  ScriptedPlayer::Log log;
  ScriptedPlayer* player = nullptr;
  ScorePlayerBase clock;
};

TEST_F(SongClockRules, TheLeadInStandsStillWhilePaused) {
  clock.Play();
  Frame();
  EXPECT_FLOAT_EQ(clock.Second, 0.25f);
  clock.IsPause(true);
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FLOAT_EQ(clock.Second, 0.25f);
  EXPECT_EQ(log.starts, 0);
  clock.IsPause(false);
  Frame();
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(clock.Second, 1.0f) << "not yet past the start";
  Frame();
  EXPECT_EQ(clock.State(), State::Playing);
  EXPECT_EQ(log.starts, 1);
  EXPECT_EQ(log.startTime, 0);
}

TEST_F(SongClockRules, ANegativeAudioStartStartsTheAudioAtPlay) {
  score->Header.AudioStartSecond = -0.5f;
  clock.Play();
  EXPECT_EQ(clock.State(), State::Playing);
  EXPECT_EQ(log.starts, 1);
}

TEST_F(SongClockRules, UnpausingAPlayerThatEndedMeanwhileStartsItAgain) {
  score->Header.AudioStartSecond = 0.0f;
  clock.Play();
  Frame();
  ASSERT_EQ(clock.State(), State::Playing);
  ASSERT_EQ(log.starts, 1);
  clock.IsPause(true);
  EXPECT_TRUE(player->paused);
  player->endOnResume = true;
  clock.IsPause(false);
  EXPECT_EQ(log.starts, 2);
  EXPECT_FALSE(player->paused);
  // A player that is not sounding only keeps the flag.
  player->status = PlaybackStatus::Stop;
  clock.IsPause(true);
  EXPECT_TRUE(clock.IsPause());
  EXPECT_FALSE(player->paused);
}

TEST_F(SongClockRules, ANegativeEndMarginEndsBeforeTheAudio) {
  score->Header.AudioEndMarginSecond = -1.0f;
  clock.Play();
  while (clock.State() == State::BeforePlay) Frame();
  // The chart ends at 1 + 3 - 1 = 3 s of song time.
  int frames = 0;
  while (clock.State() == State::Playing && frames < 40) {
    AudioFrame();
    ++frames;
  }
  EXPECT_EQ(clock.State(), State::Done);
  EXPECT_LT(player->syncedMs, 3000.0) << "before the audio ended";
  EXPECT_FLOAT_EQ(clock.Second, 3.0f) << "Done counts on from the chart's end";
  EXPECT_TRUE(log.fader);
  EXPECT_EQ(log.fadeOut, 5000);
}

TEST_F(SongClockRules, AnEndMarginNotLongerThanTheAudioPassesToDoneAtOnce) {
  score->Header.AudioEndMarginSecond = 0.5f;
  clock.Play();
  while (clock.State() == State::BeforePlay) Frame();
  while (clock.State() == State::Playing) AudioFrame();
  EXPECT_EQ(clock.State(), State::Done) << "the audio time handed over already exceeds the margin";
  EXPECT_FLOAT_EQ(clock.Second, 1.0f + 3.0f + 0.5f);
}

TEST_F(SongClockRules, SeeksByWhereTheSecondLies) {
  clock.SetSecond(0.5f, false, false);
  EXPECT_EQ(clock.State(), State::Idle);
  EXPECT_EQ(clock.Second, 0.0f);

  clock.SetSecond(2.5f, true, false);
  EXPECT_EQ(clock.State(), State::Playing);
  EXPECT_EQ(log.startTime, 1500);
  EXPECT_EQ(log.starts, 1);
  EXPECT_FALSE(clock.IsPause());
  EXPECT_FLOAT_EQ(clock.Second, 2.5f);

  clock.SetSecond(5.0f, false, false);
  EXPECT_EQ(clock.State(), State::AfterPlay);
  EXPECT_FLOAT_EQ(clock.Second, 5.0f);
  EXPECT_EQ(player->status, PlaybackStatus::Stop);

  clock.SetSecond(9.0f, false, false);
  EXPECT_EQ(clock.State(), State::Done);
}

// A seek from every state to every stretch of song time. The end margin is
// longer than the audio here, so the clock can stand in AfterPlay: it takes
// song times 4 to 8, and Done starts at 8.
TEST_F(SongClockRules, ASeekFromAnyStateEndsInTheStateOfItsTime) {
  score->Header.AudioEndMarginSecond = 4.0f;
  enum class From { Idle, BeforePlay, Playing, EarlyAfterPlay, LateAfterPlay, Done };
  const auto reach = [&](From from) {
    if (from == From::Idle) return;
    clock.Play();
    Frame();
    if (from == From::BeforePlay) return;
    while (clock.State() == State::BeforePlay) Frame();
    for (int i = 0; i < 4; ++i) AudioFrame();
    if (from == From::Playing) return;
    while (clock.State() == State::Playing) AudioFrame();
    player->status = PlaybackStatus::PlayEnd;  // the audio has ended
    const int frames = from == From::EarlyAfterPlay ? 1 : from == From::LateAfterPlay ? 12 : 17;
    for (int i = 0; i < frames; ++i) Frame();
  };
  const std::pair<From, State> froms[] = {{From::Idle, State::Idle},
                                          {From::BeforePlay, State::BeforePlay},
                                          {From::Playing, State::Playing},
                                          {From::EarlyAfterPlay, State::AfterPlay},
                                          {From::LateAfterPlay, State::AfterPlay},
                                          {From::Done, State::Done}};
  struct Seek {
    float second;
    bool isPlay;
    State state;
    float songTime;  // after the seek; NAN: the stopped player's last time
  } seeks[] = {
      {0.5f, false, State::Idle, 0.0f},      {0.5f, true, State::BeforePlay, 0.5f},
      {2.0f, false, State::Playing, NAN},    {2.0f, true, State::Playing, 2.0f},
      {5.0f, false, State::AfterPlay, 5.0f}, {5.0f, true, State::AfterPlay, 5.0f},
      {9.0f, false, State::Done, 8.0f},      {9.0f, true, State::Done, 8.0f},
  };
  for (auto [from, fromState] : froms) {
    for (const Seek& seek : seeks) {
      SCOPED_TRACE(::testing::Message() << "from " << engine::EnumName(fromState) << " (" << int(from)
                                        << ") to " << seek.second << (seek.isPlay ? " playing" : ""));
      log = {};
      clock.Initialize(score);
      clock.Reset(false);
      reach(from);
      ASSERT_EQ(clock.State(), fromState);
      const bool wasSounding = player->status == PlaybackStatus::Playing;
      const int starts = log.starts;

      clock.SetSecond(seek.second, seek.isPlay, false);
      EXPECT_EQ(clock.State(), seek.state);
      const bool audio = seek.state == State::Playing && seek.isPlay;
      EXPECT_EQ(log.starts - starts, audio ? 1 : 0);
      const bool untouched = seek.state == State::Playing && !seek.isPlay;
      EXPECT_EQ(player->status == PlaybackStatus::Playing, audio || (untouched && wasSounding));
      if (seek.state == State::Playing) {
        EXPECT_EQ(log.startTime, 1000);
      }
      const float songTime = std::isnan(seek.songTime) ? 1.0f + float(player->syncedMs / 1000.0) : seek.songTime;
      EXPECT_FLOAT_EQ(clock.Second, songTime);

      // The clock runs on from there in the same state.
      if (untouched) continue;
      AudioFrame();
      EXPECT_EQ(clock.State(), seek.state);
      EXPECT_EQ(log.starts - starts, audio ? 1 : 0);
      EXPECT_FLOAT_EQ(clock.Second, seek.state == State::Idle ? 0.0f : songTime + 0.25f);
    }
  }
}

// With a negative end margin the chart ends inside the audio: a seek past
// that end finishes the clock and leaves the audio off.
TEST_F(SongClockRules, ASeekPastTheChartsEndInsideTheAudioEndsTheClockSilently) {
  score->Header.AudioEndMarginSecond = -1.0f;
  clock.SetSecond(3.5f, true, false);
  EXPECT_EQ(clock.State(), State::Done);
  EXPECT_EQ(log.starts, 0);
  EXPECT_NE(player->status, PlaybackStatus::Playing);
}

TEST_F(SongClockRules, ThePitchControlFollowsTheTimeScale) {
  const std::pair<float, float> table[] = {{1.0f, 0.5f}, {2.0f, 0.75f}, {4.0f, 1.0f}, {0.5f, 0.25f}, {0.25f, 0.0f},
                                           {0.0f, 0.0f}, {-1.0f, 0.0f}};
  for (auto [factor, value] : table) EXPECT_FLOAT_EQ(ScorePlayerBase::PitchControlValue(factor), value) << factor;

  engine::Time::SetTimeScale(2.0f);
  Frame();
  EXPECT_FLOAT_EQ(log.control, 0.75f);
  clock.Pitch(0.25f);
  EXPECT_FLOAT_EQ(log.control, 0.25f);
  engine::Time::SetTimeScale(0.0f);
  Frame();
  EXPECT_EQ(log.control, 0.0f) << "a stopped clock has no logarithm";
  EXPECT_GT(log.updates, 0);
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
