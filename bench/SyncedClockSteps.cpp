// The synced playback time on SDL's dummy audio driver, which runs the mixer
// in real time on its own thread: three seconds of frames paced at 60 a
// second, each reading the time of the menu music. Counters give how far a
// frame's step strays from the frame's real time (median, 99th percentile and
// worst, in ms), the same against the frame's time at the speed the device
// really plays (the dummy driver's clock runs some per cent fast, so the
// music does too), that speed, and how often the time went back. The wall
// time is the run's length and says nothing; the counters are the figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ContentDirectory.h"
#include "engine/audio/SoundCore.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {

std::filesystem::path SoundRoot() {
  std::filesystem::path beside(engine::DefaultContentDirectory());
  return beside.parent_path().parent_path() / "content" / "Sound";
}

void SyncedClockSteps(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  std::vector<double> errors, deviceErrors;
  std::vector<double> frameMs, stepMs;
  int backwards = 0;
  double speed = 1;
  for (auto _ : state) {
    engine::RuntimeOptions options;
    options.headless = true;
    engine::Runtime runtime(options);
    auto& sound = engine::SoundSystem::Get();
    sound.SetFileRoot(SoundRoot());
    sound.LoadProjectConfig("Tarnwick.acf");
    auto sheet = sound.AddCueSheet("SystemBGM", "WU0/Music/SystemBGM.acb", "");
    runtime.Step();
    if (!sound.UseSdlDevice(engine::SoundDriverChoice::Dummy)) {
      state.SkipWithError("no dummy audio driver");
      break;
    }
    for (int i = 0; i < 100 && sheet->IsLoading(); ++i) runtime.Step();
    engine::SoundPlayer player;
    player.SetCue(sheet, "Home");
    engine::Playback pb = player.Start();
    using Clock = std::chrono::steady_clock;
    auto next = Clock::now();
    double lastMs = -1, lastSynced = 0;
    auto rendered = [&] {
      std::lock_guard lock(sound.Core()->mixer.PublishLock());
      return static_cast<double>(sound.Core()->mixer.RenderedFrames());
    };
    double firstFrames = 0, firstMs = 0;
    frameMs.clear();
    stepMs.clear();
    for (int frame = 0; frame < 180; ++frame) {
      next += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(next);
      runtime.Step();
      double nowMs = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
      double synced = pb.GetTimeSyncedWithAudio();
      // The first half second starts the output and the clock.
      if (frame == 30) {
        firstFrames = rendered();
        firstMs = nowMs;
      }
      if (frame > 30) {
        frameMs.push_back(nowMs - lastMs);
        stepMs.push_back(synced - lastSynced);
        if (synced < lastSynced) ++backwards;
      }
      lastMs = nowMs;
      lastSynced = synced;
    }
    speed = (rendered() - firstFrames) / ((lastMs - firstMs) / 1000.0) / 48000.0;
    sound.UseNullDevice();
    for (size_t i = 0; i < frameMs.size(); ++i) {
      errors.push_back(std::abs(stepMs[i] - frameMs[i]));
      deviceErrors.push_back(std::abs(stepMs[i] - frameMs[i] * speed));
    }
  }
  if (errors.empty()) return;
  auto report = [&](std::vector<double>& e, const std::string& name) {
    std::sort(e.begin(), e.end());
    state.counters[name + "_p50_ms"] = e[e.size() / 2];
    state.counters[name + "_p99_ms"] = e[e.size() * 99 / 100];
    state.counters[name + "_max_ms"] = e.back();
  };
  report(errors, "step_vs_wall");
  report(deviceErrors, "step_vs_device");
  state.counters["device_speed"] = speed;
  state.counters["backwards"] = backwards;
}
BENCHMARK(SyncedClockSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
