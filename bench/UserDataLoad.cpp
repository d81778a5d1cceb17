// The start-up load of the user data (UserDataManager.Load): once over an
// empty save folder (every record made from the preset, the four unique
// files written) and once over a folder in which every record is stored.
// The catalogue displays all 300 songs, so the keyed sets hold 1200 results
// and 1200 play counters besides the per-ID statuses.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/UserDataFolder.h"
#include "masterdata/ids/SaveFileTypeID.h"
#include "masterdata/ids/SaveFileTypeRecord.h"
#include "masterdata/ids/SongID.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/progress/ConversationStatusFiles.h"
#include "save/progress/EventStatusFiles.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/progress/RewardStatusFiles.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/result/ResultFiles.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/userdata/UserData.h"
#include "save/userdata/UserDataManager.h"

namespace {

namespace fs = std::filesystem;

fs::path MakeTemp(const char* name) {
  // mkdtemp writes the unique suffix over the trailing XXXXXX in place, so the name has to end in
  // six X and sit in a writable string, not in the literal.
  std::string pattern = (fs::temp_directory_path() / name).string();
  return ::mkdtemp(pattern.data());
}

void WriteFile(const fs::path& path, const std::string& text) {
  // An ofstream creates no directories, so the parents have to exist before the file is opened.
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A running headless game with the preset in its content and every save kind's folder.
struct Game {
  // Both folders are made by member initializers, so they exist before the constructor body writes
  // into them.
  fs::path content = MakeTemp("tarnwick-bench-content-XXXXXX");
  fs::path data = MakeTemp("tarnwick-bench-data-XXXXXX");
  // Held by pointer so that the destructor can end the runtime before it removes the folders the
  // runtime works on.
  std::unique_ptr<engine::Runtime> runtime;

  Game() {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Both JSON texts stay open here: the loop appends one entry per kind, and the closing
    // brackets are added when the files are written.
    std::string catalog = R"({"assets": [{"address": "UserData/UserDataPreset", "file": "UserData/UserDataPreset.asset.json", "type": "UserDatas.UserDataPreset"})";
    std::string preset = "{";
    // Each pair is a field of the preset and the type of the asset that the field points to.
    const char* kinds[][2] = {{"Actor", "ActorDataSO"},           {"Config", "ConfigDataSO"},
                              {"Statistics", "StatisticsDataSO"}, {"Unlock", "UnlockDataSO"},
                              {"SongData", "SongDataSO"},         {"ScoreResult", "ScoreResultSO"},
                              {"SongStatistics", "SongStatisticsSO"}, {"ActorStatus", "ActorStatusSO"},
                              {"ActorPair", "ActorPairSO"},       {"MapStatus", "MapStatusSO"}};
    // For {"Actor", "ActorDataSO"} the address becomes "UserData/ActorDataSO", its file the same
    // with ".asset.json", its type "UserDatas.SO.ActorDataSO", and the preset gains "Actor":
    // "UserData/ActorDataSO".
    for (const auto& [field, type] : kinds) {
      const std::string address = std::string("UserData/") + type;
      catalog += R"(, {"address": ")" + address + R"(", "file": ")" + address + R"(.asset.json", "type": "UserDatas.SO.)" + type + "\"}";
      // The size is 1 only while the preset holds just its opening brace, so the first field gets
      // no comma before it.
      preset += std::string(preset.size() > 1 ? ", " : "") + "\"" + field + "\": \"" + address + "\"";
      WriteFile(content / (address + ".asset.json"), R"({"Record": {}})");
    }
    WriteFile(content / "catalog.json", catalog + R"(], "resources": [], "scenes": []})");
    WriteFile(content / "UserData/UserDataPreset.asset.json", preset + "}");

    engine::RuntimeOptions options;
    options.headless = true;
    options.virtualClock = true;
    runtime = std::make_unique<engine::Runtime>(options);
    engine::AssetStore::Current()->Open(content.string());
    // Set before any load runs, so that the benchmark reads and writes its own temporary folder.
    engine::UserDataFolder::SetPath(data);

    auto kindsTable = std::make_shared<ID::SaveFileTypeRecords>();
    // Rows are appended in ID order, so the row at position n describes SaveFileTypeID(n) and
    // names its folder after that ID.
    for (int n = 0; n < ID::SaveFileTypeID::Count(); ++n) {
      auto row = std::make_shared<ID::SaveFileTypeRecord>();
      row->Directory = ID::SaveFileTypeID(n).EnumName();
      row->Extension = "twk";
      kindsTable->Records.push_back(row);
    }
    kindsTable->InvalidRecord = std::make_shared<ID::SaveFileTypeRecord>();
    ID::SaveFileTypeID::SetInfo(kindsTable, true);
    ID::SongID::MakeDisplayList();
  }
  ~Game() {
    // The runtime goes first, while its content and data folders are still there.
    runtime.reset();
    engine::UserDataFolder::ResetPath();
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // process from inside a destructor.
    std::error_code ec;
    fs::remove_all(content, ec);
    fs::remove_all(data, ec);
  }

  // Runs the manager's coroutine to its end by stepping frames. The lambda holds manager and done
  // by reference, which works because this function does not return until done is set.
  void Load() {
    UserDataManager* manager = UserDataManager::Ins();
    bool done = false;
    manager->StartCoroutine(engine::Routine::From([&]() -> engine::Routine {
      co_yield manager->Load();
      done = true;
    }));
    while (!done) runtime->Step();
  }

  // Every keyed record written, besides the four unique ones.
  void StoreEverything() {
    using namespace UserDatas;
    ActorStatusFiles::Ins().SaveAll();
    ActorPairFiles::Ins().SaveAll();
    ResultFiles::Ins().SaveAll();
    SongStatisticsFiles::Ins().SaveAll();
    MapStatusFiles::Ins().SaveAll();
    EventStatusFiles::Ins().SaveAll();
    OrdealStatusFiles::Ins().SaveAll();
    RewardStatusFiles::Ins().SaveAll();
    ConversationStatusFiles::Ins().SaveAll();
    TpProductStatusFiles::Ins().SaveAll();
    ItemStatusFiles::Ins().SaveAll();
  }
};

void LoadEmptyFolder(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    // The previous pass wrote its files here, so they are deleted and the cache is emptied outside
    // the timing; otherwise only the first pass would meet an empty folder.
    fs::remove_all(game.data / "Localfiles", ec);
    engine::SaveFiles::ClearCache();
    state.ResumeTiming();
    game.Load();
  }
}
BENCHMARK(LoadEmptyFolder)->Unit(benchmark::kMillisecond);

void LoadFullFolder(benchmark::State& state) {
  Game game;
  // An untimed load makes the records first, then StoreEverything writes the keyed ones, so the
  // timed passes find a file for each.
  game.Load();
  game.StoreEverything();
  std::size_t files = 0;
  // The walk also visits directories, which are not counted.
  for (auto it = fs::recursive_directory_iterator(game.data / "Localfiles"); it != fs::recursive_directory_iterator(); ++it)
    files += it->is_regular_file() ? 1 : 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The files stay and only the cache is dropped, so that a pass does not reuse what the one
    // before it had cached.
    engine::SaveFiles::ClearCache();
    state.ResumeTiming();
    game.Load();
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(LoadFullFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
