// The game's start-up, headless: from the first frame of the root scene until
// the title scene is active and the loading manager is done (the swipe
// transition's 1.5 s of covering, holding and uncovering included, on the
// virtual clock). Reports the frames taken beside the wall time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SequenceManager.h"
#include "flow/startup/FlowStartup.h"

namespace {

// The build's content: beside the game, one folder up from the benchmarks.
std::string ContentDir() {
  const char* given = std::getenv("TW_CONTENT");
  if (given) return given;
  std::filesystem::path beside(engine::DefaultContentDirectory());
  return (beside.parent_path().parent_path() / "content").string();
}

void StartupToTitle(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  int frames = 0;
  for (auto _ : state) {
    engine::RuntimeOptions options;
    options.headless = true;
    options.virtualClock = true;
    engine::Runtime runtime(options);
    engine::AssetStore::Current()->Open(ContentDir());
    frames = 0;
    if (!FlowStartup::Start()) {
      state.SkipWithError("no root scene");
      break;
    }
    while (!(SequenceManager::Ins()->State() == SequenceManager::eState::Title && LoadingManager::ExistInstance() &&
             LoadingManager::Ins()->IsDone()) &&
           frames < 1000) {
      runtime.Step();
      ++frames;
    }
  }
  state.counters["frames"] = frames;
}
BENCHMARK(StartupToTitle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
