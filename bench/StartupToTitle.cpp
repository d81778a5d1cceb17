// The game's start-up, headless, through the same steps the executable runs
// (master data, the save and play layers' links, the root scene's sequence):
// from a fresh runtime until the title scene is active and the loading
// manager is done (the swipe transition's 1.5 s of covering, holding and
// uncovering included, on the virtual clock). The user data folder is kept
// from one launch to the next, as a player's is: the first launch before the
// timing makes it. Reports the frames taken and the longest one beside the
// wall time.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameStartup.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/UserDataFolder.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SequenceManager.h"

namespace {

// The build's content: beside the game, one folder up from the benchmarks.
std::string ContentDir() {
  const char* given = std::getenv("TW_CONTENT");
  if (given) return given;
  std::filesystem::path beside(engine::DefaultContentDirectory());
  return (beside.parent_path().parent_path() / "content").string();
}

struct Launch {
  bool ok = false;
  int frames = 0;
  double longestFrameMs = 0;
};

Launch LaunchToTitle() {
  Launch out;
  engine::RuntimeOptions options;
  options.headless = true;
  options.virtualClock = true;
  engine::Runtime runtime(options);
  engine::Time::SetTargetFrameRate(60);
  engine::AssetStore::Current()->Open(ContentDir());
  if (!GameStartup::LoadMasterData(runtime) || !GameStartup::StartFlow()) return out;
  while (!(SequenceManager::Ins()->State() == SequenceManager::eState::Title && LoadingManager::ExistInstance() &&
           LoadingManager::Ins()->IsDone()) &&
         out.frames < 1000) {
    auto t0 = std::chrono::steady_clock::now();
    runtime.Step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    out.longestFrameMs = std::max(out.longestFrameMs, ms);
    ++out.frames;
  }
  out.ok = out.frames < 1000;
  return out;
}

void StartupToTitle(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  auto data = std::filesystem::temp_directory_path() / ("tw_bench_startup_" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  engine::UserDataFolder::SetPath(data);
  if (!LaunchToTitle().ok) state.SkipWithError("the first launch did not reach the title");
  Launch last;
  double longest = 0;
  for (auto _ : state) {
    last = LaunchToTitle();
    if (!last.ok) {
      state.SkipWithError("the title was not reached");
      break;
    }
    longest = std::max(longest, last.longestFrameMs);
  }
  state.counters["frames"] = last.frames;
  state.counters["longest_frame_ms"] = longest;
  engine::UserDataFolder::ResetPath();
  std::filesystem::remove_all(data);
}
BENCHMARK(StartupToTitle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
