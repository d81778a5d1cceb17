// The memory of the whole game as a player goes round it, headless, on a
// fresh data folder and the built content, moved on by touches at the
// controls' centres: start-up, title, home, song select, the play
// confirmation, an auto play of the first song, its result, song select and
// home again. Reports the peak resident memory of the process over the
// first round (goal: at most 150 MB) and over a hundred, the resident memory
// after one round, ten and a hundred, and the growth from round 10 to 100
// (goal: under 0.5 MB: nothing of a round stays behind; the first rounds
// still fill caches and pools, so the growth is counted from the tenth).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/GameStartup.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/UserDataFolder.h"
#include "engine/ui/RectTransform.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "framework/ui/AnimButton.h"
#include "framework/ui/TWButton.h"
#include "play/sequence/PlaySequence.h"
#include "scenes/characters/levelup/LevelUpDialog.h"
#include "scenes/home/HomeSequence.h"
#include "scenes/result/ResultSequence.h"
#include "scenes/settings/OptionDialog.h"
#include "scenes/songselect/SongInfo.h"
#include "scenes/songselect/SongSelectSequence.h"
#include "scenes/title/TitleSequence.h"

namespace {

using Flow = SequenceManager::eState;

constexpr double kPeakGoalMb = 150.0;
constexpr double kGrowthGoalMb = 0.5;
constexpr int kRounds = 100;

std::string ContentDir() {
  const char* given = std::getenv("TW_CONTENT");
  if (given) return given;
  std::filesystem::path beside(engine::DefaultContentDirectory());
  return (beside.parent_path().parent_path() / "content").string();
}

// A line of /proc/self/status in MB ("VmRSS", "VmHWM"); -1 when not there.
double StatusMb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) / 1024.0;
  return -1.0;
}

// The peak so far starts again from the resident memory now (Linux 4.0 on).
void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

// The game started as the executable starts it, moved on by touches.
class Game {
 public:
  Game() : runtime_(Options()) {
    folder_ = std::filesystem::temp_directory_path() / ("tw_bench_round_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::UserDataFolder::SetPath(folder_);
    engine::RenderSystem::Get().SetScreenSize(1280, 720);
    engine::AssetStore::Current()->Open(ContentDir());
    input_ = std::make_unique<engine::InputScript>();
    ok_ = GameStartup::LoadMasterData(runtime_) && GameStartup::StartFlow() &&
          StepUntil([] { return TitleSequence::Ins() && TitleSequence::Ins()->State() == TitleSequence::eState::Display; });
  }
  ~Game() {
    input_.reset();
    GameStartup::Uninstall();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    engine::UserDataFolder::ResetPath();
  }
  bool ok() const { return ok_; }

  bool TitleToHome() {
    Tap({640, 360});
    return HomeShown();
  }
  // Home through an auto play and its result back home.
  bool Round() {
    SceneResources::Ins()->IsAuto = true;
    if (!Tap(HomeScene::HomeSequence::Ins()->MusicButton.Get()) || !SongSelectShown()) return false;
    if (!Tap(SongSelect::SongInfo::Ins()->PlayButton.Get())) return false;
    Option::OptionDialog* confirm = nullptr;
    if (!StepUntil([&] { return (confirm = engine::FindObjectOfType<Option::OptionDialog>()) && confirm->IsTransitionable(); },
                   240) ||
        !Tap(confirm->PlayConfirmEnterButton.Get()))
      return false;
    if (!ResultShown() || !Tap(ResultScene::ResultSequence::Ins()->OkButton.Get()) || !SongSelectShown()) return false;
    return Tap(SongSelect::SongInfo::Ins()->BackButton.Get()) && HomeShown();
  }

 private:
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions o;
    o.headless = true;
    o.virtualClock = true;
    return o;
  }
  bool StepUntil(const std::function<bool()>& pred, int limit = 60 * 120) {
    for (int n = 0; n < limit && !pred(); ++n) runtime_.Step();
    return pred();
  }
  void Step(int n) {
    for (int i = 0; i < n; ++i) runtime_.Step();
  }
  void Tap(engine::Vector2 at) {
    input_->Down(0, at).Wait().Up(0, at).Wait();
    Step(3);
  }
  bool Tap(const engine::Component* control) {
    if (!control) return false;
    engine::Vector3 corners[4];
    static_cast<engine::RectTransform*>(control->transform())->GetWorldCorners(corners);
    Tap({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    return true;
  }
  bool HomeShown() {
    const bool shown = StepUntil([] {
      return SequenceManager::Ins()->State() == Flow::Home && HomeScene::HomeSequence::Ins() &&
             HomeScene::HomeSequence::Ins()->IsTransitinalable();
    });
    Step(60);
    return shown;
  }
  bool SongSelectShown() {
    const bool shown = StepUntil([] {
      return SequenceManager::Ins()->State() == Flow::SongSelect && LoadingManager::Ins()->IsDone() &&
             SongSelectSequence::Ins() && SongSelectSequence::Ins()->State() == SongSelectSequence::eState::Display;
    });
    Step(30);
    return shown;
  }
  // The result up to its buttons, level-ups on the way closed by their button.
  bool ResultShown() {
    using ResultScene::ResultSequence;
    auto idle = [] {
      return SequenceManager::Ins()->State() == Flow::Result && LoadingManager::Ins()->IsDone() &&
             ResultSequence::Ins() && ResultSequence::Ins()->State() == ResultSequence::eState::DispIdle;
    };
    for (int frames = 0; !idle(); ++frames) {
      if (frames > 60 * 180) return false;
      auto* levelUp = engine::FindObjectOfType<LevelUp::LevelUpDialog>();
      if (levelUp && levelUp->IsTransitionable() && levelUp->CloseButton) {
        Tap(levelUp->CloseButton.Get());
        Step(30);
      }
      runtime_.Step();
    }
    Step(30);
    return true;
  }

  engine::Runtime runtime_;
  std::filesystem::path folder_;
  std::unique_ptr<engine::InputScript> input_;
  bool ok_ = false;
};

void WholeRoundMemory(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  double peak = 0, afterOne = 0, afterTen = 0, afterAll = 0, peakAll = 0;
  for (auto _ : state) {
    ResetPeak();
    Game game;
    if (!game.ok() || !game.TitleToHome() || !game.Round()) {
      state.SkipWithError("the first round did not come back home");
      return;
    }
    peak = StatusMb("VmHWM");
    afterOne = StatusMb("VmRSS");
    for (int round = 2; round <= kRounds; ++round) {
      if (!game.Round()) {
        state.SkipWithError("a later round did not come back home");
        return;
      }
      if (round == 10) afterTen = StatusMb("VmRSS");
    }
    afterAll = StatusMb("VmRSS");
    peakAll = StatusMb("VmHWM");
  }
  const double growth = afterAll - afterTen;
  state.counters["peak_rss_mb"] = peak;
  state.counters["peak_rss_100_rounds_mb"] = peakAll;
  state.counters["rss_after_1_mb"] = afterOne;
  state.counters["rss_after_10_mb"] = afterTen;
  state.counters["rss_after_100_mb"] = afterAll;
  state.counters["growth_10_to_100_mb"] = growth;
  state.SetLabel(std::string(peak <= kPeakGoalMb ? "peak within 150 MB" : "peak over 150 MB") +
                 (growth < kGrowthGoalMb ? ", growth 10 to 100 under 0.5 MB" : ", growth 10 to 100 OVER 0.5 MB"));
}
BENCHMARK(WholeRoundMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
