// The SDL output: the mixer on SDL's audio thread and the synced time it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "tests/engine/audio/SoundFixture.h"

namespace {

using engine::PlaybackStatus;
using tw::test::WriteText;
using tw::test::WriteWav;

class SdlDevice : public tw::test::SoundTest {
 protected:
  void LoadSheets() {
    WriteWav(Root() / "tone.wav", 48000, 2, 48000 * 3 / 10,
             [](int i, int) { return 0.2f * static_cast<float>(std::sin(i * 0.05)); });
    WriteSheet("S.acb", R"([{"id": 0, "name": "Tone", "file": "tone.wav"}])");
    WriteText(Root() / "S.awb", R"({"files": ["tone.wav"]})");
    memory = Load("Memory", "S.acb");
    streamed = Load("Streamed", "S.acb", "S.awb");
  }

  // Plays both sheets on the open device, pausing one for a while, and checks
  // the synced times against the wall clock: never back, rising while playing,
  // standing while paused, and the plays end once their length is played.
  void PlayAndWatch() {
    engine::SoundPlayer a, b;
    a.SetCue(memory, 0);
    b.SetCue(streamed, 0);
    engine::Playback pa = a.Start();
    engine::Playback pb = b.Start();
    auto t0 = std::chrono::steady_clock::now();
    auto elapsedMs = [&] {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    double lastA = 0, lastB = 0, pausedAt = -1;
    bool sawRise = false;
    while (elapsedMs() < 3000) {
      Step();
      double sa = pa.GetTimeSyncedWithAudio();
      double sb = pb.GetTimeSyncedWithAudio();
      ASSERT_GE(sa, lastA);
      ASSERT_GE(sb, lastB);
      // Real time, within a callback or two (the dummy driver's clock runs a few per cent fast).
      ASSERT_LE(sa, elapsedMs() * 1.1 + 100);
      if (pa.GetStatus() == PlaybackStatus::Playing) {
        ASSERT_GE(sa, elapsedMs() - 500);  // a loaded machine may starve the audio thread a while
      }
      sawRise |= sa > 0 && sa < 300;
      lastA = sa;
      lastB = sb;
      if (pausedAt < 0 && sb > 50) {
        pb.Pause();
        pausedAt = elapsedMs();
      }
      if (pausedAt >= 0 && pb.IsPaused() && elapsedMs() > pausedAt + 400) {
        double held = pb.GetTimeSyncedWithAudio();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Step();
        EXPECT_DOUBLE_EQ(pb.GetTimeSyncedWithAudio(), held) << "frozen while paused";
        pb.Resume();
      }
      if (pa.GetStatus() == PlaybackStatus::PlayEnd && pb.GetStatus() == PlaybackStatus::PlayEnd) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    EXPECT_TRUE(sawRise);
    EXPECT_EQ(pa.GetStatus(), PlaybackStatus::PlayEnd);
    EXPECT_EQ(pb.GetStatus(), PlaybackStatus::PlayEnd);
    EXPECT_GE(pa.GetTimeSyncedWithAudio(), 300.0);
    EXPECT_GE(elapsedMs(), 300.0 + 400.0) << "the paused one ended late by its pause";
  }

  std::shared_ptr<engine::CueSheet> memory, streamed;
};

// Runs where a sound card (or sound server) exists; SDL's dummy and disk
// drivers do not count.
TEST_F(SdlDevice, RealDevicePlaysAndKeepsTheSyncedTime) {
  LoadSheets();
  if (!sound->UseSdlDevice(engine::SoundDriverChoice::AnyReal)) GTEST_SKIP() << "no audio device here";
  EXPECT_FALSE(sound->IsNullDevice());
  PlayAndWatch();
  sound->UseNullDevice();
}

// SDL's dummy driver runs the callback in real time on SDL's thread without a
// sound card: the same checks, everywhere, so the threaded path is exercised
// (and sanitised) on every machine.
TEST_F(SdlDevice, DummyDriverRunsTheMixerOnItsOwnThread) {
  LoadSheets();
  if (!sound->UseSdlDevice(engine::SoundDriverChoice::Dummy)) GTEST_SKIP() << "SDL has no dummy audio driver";
  EXPECT_EQ(sound->DeviceName(), "dummy");
  PlayAndWatch();

  // Many starts, stops, pauses and fades racing the callback; everything ends
  // and every voice is handed back.
  engine::SoundPlayer p;
  p.AttachFader();
  p.SetFadeOutTime(20);
  std::vector<engine::Playback> started;
  for (int i = 0; i < 200; ++i) {
    p.SetCue(i % 2 ? memory : streamed, 0);
    p.SetFadeInTime(i % 3 * 5);
    p.SetPan3dAngle(static_cast<float>(i % 180 - 90));
    started.push_back(p.Start());
    if (i % 7 == 0) started[static_cast<size_t>(i / 2)].Stop();
    if (i % 11 == 0) p.Pause();
    if (i % 13 == 0) p.Resume();
    if (i % 5 == 0) Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  p.Resume();
  p.Stop();
  for (int i = 0; i < 1000 && sound->VoiceCount() > 0; ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(sound->VoiceCount(), 0);
  // A cue the mixer finished is PlayEnd once the synced time reaches its end,
  // which on a loaded machine can come some frames after its voice is free.
  auto ended = [](const engine::Playback& pb) {
    PlaybackStatus st = pb.GetStatus();
    return st == PlaybackStatus::Stop || st == PlaybackStatus::PlayEnd;
  };
  for (int i = 0; i < 1000 && !std::all_of(started.begin(), started.end(), ended); ++i) {
    Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (auto& pb : started) EXPECT_TRUE(ended(pb));
}

TEST_F(SdlDevice, EnvironmentDummyDriverCountsAsNoDevice) {
  // The test environment names the dummy driver.
  if (std::string(std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "") != "dummy")
    GTEST_SKIP() << "SDL_AUDIODRIVER is not dummy here";
  EXPECT_FALSE(sound->UseSdlDevice());
  EXPECT_TRUE(sound->IsNullDevice());
}

}  // namespace
