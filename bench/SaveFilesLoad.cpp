// Loading many small keyed save files, as the start-up load of the keyed sets does:
// for each file, probe the entry, then read it as a record.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/TypeInfo.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/UserDataFolder.h"

namespace {

struct StatusRecord : engine::Reflectable {
  TW_TYPE(StatusRecord, engine::Reflectable)
  std::string Version = "1.00a";
  int ID = 0;
  int State = 0;
  int Count = 0;
  float Rate = 0;
};

constexpr int kFiles = 3000;

std::string PathOf(int i) { return "Localfiles/Status/" + std::to_string(i) + ".tws"; }

// A data folder with kFiles files of one "key" entry each, made once.
struct Folder {
  std::filesystem::path dir;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    engine::UserDataFolder::SetPath(dir);
    for (int i = 0; i < kFiles; ++i) {
      StatusRecord r;
      r.ID = i;
      r.State = i % 3;
      r.Count = i * 7;
      r.Rate = static_cast<float>(i) / kFiles;
      engine::SaveFiles::Save("key", r, PathOf(i));
    }
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Folder& TheFolder() {
  static Folder f;
  return f;
}

void LoadAll(benchmark::State& state, bool cold) {
  TheFolder();
  for (auto _ : state) {
    if (cold) engine::SaveFiles::ClearCache();
    long sum = 0;
    for (int i = 0; i < kFiles; ++i) {
      std::string path = PathOf(i);
      if (engine::SaveFiles::KeyExists("key", path)) sum += engine::SaveFiles::Load<StatusRecord>("key", path).Count;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kFiles);
}

void BM_Load3000KeyedFiles(benchmark::State& state) { LoadAll(state, true); }
void BM_Load3000KeyedFilesCached(benchmark::State& state) { LoadAll(state, false); }
BENCHMARK(BM_Load3000KeyedFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load3000KeyedFilesCached)->Unit(benchmark::kMillisecond);

}  // namespace

TW_DEFINE_TYPE(StatusRecord, "bench.StatusRecord") {
  TW_FIELD(Version);
  TW_FIELD(ID);
  TW_FIELD(State);
  TW_FIELD(Count);
  TW_FIELD(Rate);
}

BENCHMARK_MAIN();
