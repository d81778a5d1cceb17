// The synced playback time on a real-time output whose passes come late and
// at irregular times: a stand-in device, driven here on a simulated clock,
// runs the mixer the way a sound card's callback would.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/SoundCore.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundPlayer.h"
#include "tests/engine/audio/SoundFixture.h"

namespace {

using engine::kMixBlockFrames;
using engine::kOutputRate;
using tw::test::WriteWav;

class StandInOutput : public engine::SoundOutput {
 public:
  explicit StandInOutput(const double* now) : now_(now) {}
  int BufferFrames() const override { return kMixBlockFrames; }
  double Now() const override { return *now_; }
  const std::string& DriverName() const override { return name_; }

 private:
  const double* now_;
  std::string name_ = "stand-in";
};

// The stand-in's timeline: its clock runs `speed` times the wall clock, so
// pass k is due at k buffers of its own time; each comes late by up to
// `maxLate` seconds (less than a buffer, so the output never runs dry).
// Frames come about 1/60 s apart with their own jitter.
struct Timeline {
  double speed = 1.0;
  double maxLate = 0.009;
  std::uint32_t seed = 7;
};

class LateCallbacks : public tw::test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    WriteWav(Root() / "tone.wav", 48000, 2, 48000 * 8, [](int i, int) { return 0.1f * std::sin(i * 0.01f); });
    WriteSheet("S.acb", R"([{"id": 0, "name": "Tone", "file": "tone.wav"}])");
    sheet = Load("S", "S.acb");
    sound->Core()->device = std::make_unique<StandInOutput>(&now);
  }
  void TearDown() override {
    sound->Core()->device.reset();
    SoundTest::TearDown();
  }

  // Runs the stand-in's passes and the game's frames in time order until
  // `until` seconds; calls onFrame(frameTime) at each frame.
  template <class OnFrame>
  void RunUntil(double until, OnFrame onFrame) {
    const double period = static_cast<double>(kMixBlockFrames) / kOutputRate / timeline.speed;
    std::uniform_real_distribution<double> late(0, timeline.maxLate), frameJitter(-0.002, 0.002);
    std::vector<float> out(static_cast<size_t>(kMixBlockFrames) * 2);
    while (true) {
      double due = std::max(lastPass, static_cast<double>(passes) * period + late(rng));
      double frameDue = static_cast<double>(frames + 1) / 60.0 + frameJitter(rng);
      if (std::min(due, frameDue) > until) break;
      if (due <= frameDue) {
        now = lastPass = due;
        sound->Core()->mixer.Render(out.data(), kMixBlockFrames, now);
        ++passes;
      } else {
        now = frameDue;
        ++frames;
        Step();
        onFrame(now);
      }
    }
  }

  // The device frame the stand-in plays at `time`, counted from its first
  // pass: a pass renders the frames that sound one buffer after it was due.
  double TrulyPlayed(double time) const { return time * timeline.speed * kOutputRate - kMixBlockFrames; }

  std::shared_ptr<engine::CueSheet> sheet;
  Timeline timeline;
  std::mt19937 rng{7};
  double now = 0;
  double lastPass = 0;
  long passes = 0;
  long frames = 0;
};

struct ClockCase {
  const char* label;
  float cents;      // pitch of the playback
  Timeline timeline;
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.label; }

class LateCallbackClock : public LateCallbacks, public ::testing::WithParamInterface<ClockCase> {};

// Each frame's step is the frame's real time times the pitch within 1 ms;
// the time never goes back and stays within a few milliseconds of what the
// stand-in really plays, though its clock may run apart from the wall clock.
TEST_P(LateCallbackClock, StepsFollowRealTimeAndDriftIsCorrectedGradually) {
  const ClockCase& c = GetParam();
  timeline = c.timeline;
  rng.seed(c.timeline.seed);
  const double pitch = std::exp2(c.cents / 1200.0);
  engine::SoundPlayer player;
  player.SetCue(sheet, 0);
  player.SetPitch(c.cents);
  engine::Playback pb = player.Start();

  double lastTime = -1, lastSynced = 0;
  double worstStep = 0, worstGap = 0;
  int checked = 0;
  RunUntil(6.0, [&](double time) {
    double synced = pb.GetTimeSyncedWithAudio();
    ASSERT_GE(synced, lastSynced) << "backwards at " << time;
    // Settled: the first half second starts the clock; the checks run after it.
    if (lastTime >= 0.5) {
      double step = synced - lastSynced;
      double want = (time - lastTime) * 1000.0 * pitch;
      worstStep = std::max(worstStep, std::abs(step - want));
      // The voice began with the stand-in's first pass.
      double truth = TrulyPlayed(time) / kOutputRate * 1000.0 * pitch;
      worstGap = std::max(worstGap, std::abs(synced - truth));
      ++checked;
    }
    lastTime = time;
    lastSynced = synced;
  });
  EXPECT_GT(checked, 300);
  EXPECT_LE(worstStep, 1.0) << "a frame's step strayed from its real time by " << worstStep << " ms";
  // In the device's own time: a pass is up to 9 ms late, and the clock runs
  // near the least late of them.
  EXPECT_LE(worstGap / pitch, 5.0) << "the clock strayed from the output by " << worstGap << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LateCallbackClock,
    ::testing::Values(ClockCase{"on_time_device", 0, {1.0, 0.0, 1}},
                      ClockCase{"late_irregular_passes", 0, {1.0, 0.009, 2}},
                      ClockCase{"pitched_up_on_a_slow_device", 400, {0.995, 0.009, 3}},
                      ClockCase{"pitched_down_on_a_fast_device", -400, {1.005, 0.009, 4}}),
    [](const auto& info) { return std::string(info.param.label); });

// Paused, the time stands still once the pause has reached the output, and
// goes on from there at real time after the resume; a pass stalled for longer
// than the output's buffers holds the time rather than guessing past it.
TEST_F(LateCallbacks, FrozenWhilePausedAndHeldThroughAStall) {
  timeline.maxLate = 0.009;
  engine::SoundPlayer player;
  player.SetCue(sheet, 0);
  engine::Playback pb = player.Start();
  double last = 0, lastAt = 0;
  RunUntil(1.0, [&](double time) {
    last = pb.GetTimeSyncedWithAudio();
    lastAt = time;
  });
  // One buffer behind the wall clock, as the stand-in plays.
  EXPECT_NEAR(last, lastAt * 1000.0 - 1000.0 * kMixBlockFrames / kOutputRate, 4.0);

  pb.Pause();
  RunUntil(1.1, [&](double) {});  // the queued buffers play out
  const double held = pb.GetTimeSyncedWithAudio();
  EXPECT_GE(held, last);
  EXPECT_LE(held - last, 50.0);
  RunUntil(2.0, [&](double) { ASSERT_DOUBLE_EQ(pb.GetTimeSyncedWithAudio(), held); });

  pb.Resume();
  double lastTime = -1, lastSynced = held;
  RunUntil(3.0, [&](double time) {
    double synced = pb.GetTimeSyncedWithAudio();
    ASSERT_GE(synced, lastSynced);
    if (time > 2.1 && lastTime > 0) {
      EXPECT_NEAR(synced - lastSynced, (time - lastTime) * 1000.0, 1.0) << "at " << time;
    }
    lastTime = time;
    lastSynced = synced;
  });
  // It went on one buffer after the pass that took the resume.
  EXPECT_NEAR(lastSynced, held + (lastTime - 2.0) * 1000.0 - 1000.0 * kMixBlockFrames / kOutputRate, 12.0);

  // No pass for 200 ms: the output ran dry; the time stops at what was
  // rendered and goes on once passes come again.
  const double atStall = pb.GetTimeSyncedWithAudio();
  std::vector<float> out(static_cast<size_t>(kMixBlockFrames) * 2);
  for (int i = 1; i <= 12; ++i) {
    now = 3.0 + i / 60.0;
    Step();
    double synced = pb.GetTimeSyncedWithAudio();
    EXPECT_GE(synced, atStall);
    EXPECT_LE(synced, atStall + 2000.0 * kMixBlockFrames / kOutputRate + 1e-6);
  }
  lastPass = now;
  passes = static_cast<long>(std::ceil(now * kOutputRate / kMixBlockFrames));
  frames = static_cast<long>(std::ceil(now * 60));
  double before = pb.GetTimeSyncedWithAudio();
  RunUntil(now + 0.5, [&](double) {});
  EXPECT_GT(pb.GetTimeSyncedWithAudio(), before + 300.0);
}

}  // namespace
