// The whole master-data start-up load of the demo content, as the game runs it
// before its first frame: the record set with its 98 tables (read, parsed and
// copied into their ID types), the song display list and constructor caches,
// the per-value song and picture assets, and the settings assets. Each run
// starts from a fresh runtime and asset store, so nothing stays loaded
// between runs (files come from the system's file cache). Target: under 50 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/support/BuildPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "masterdata/id/MasterDataStartup.h"

namespace {

void BM_MasterDataStartupLoad(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  int tables = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto runtime = std::make_unique<engine::Runtime>();
    state.ResumeTiming();
    if (!engine::AssetStore::Current()->Open(tw::test::ContentDir())) {
      state.SkipWithError("no content");
      break;
    }
    ID::MasterDataReport report = ID::MasterDataStartup::Run(*runtime);
    if (!report.Succeeded()) {
      state.SkipWithError("the load failed");
      break;
    }
    tables = report.tablesInstalled;
    state.PauseTiming();
    runtime.reset();
    state.ResumeTiming();
  }
  state.counters["tables"] = tables;
}
BENCHMARK(BM_MasterDataStartupLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
