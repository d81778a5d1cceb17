// The play scene's frame on the densest demo chart (u002 Awake) and on the
// chart densest with slides (u003 Awake: two slides held at once on the
// ground and one on each wall for most of the song), headless,
// after the game's real start-up: the logic of one frame (the sequence, the
// score player, the notes' own steps; nothing drawn), its median and worst
// frame over a whole auto play in the thread's CPU time (the worst is the
// frame the song's playback starts in, the sound system opening its file); and the drawing of one play frame:
// captured at 1280 x 720 in the headless renderer, and drawn at 1920 x 1080 with draw items of one texture
// batched and, to compare, each alone. With TW_BENCH_WINDOW=1 and a display (Xvfb with Mesa will do) the
// 1080p frames are drawn in a window's accelerated renderer.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameStartup.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/UserDataFolder.h"
#include "flow/loading/LoadingManager.h"
#include "flow/scene/SceneResources.h"
#include "flow/scene/SequenceManager.h"
#include "play/sequence/PlaySequence.h"

namespace {

std::string ContentDir() {
  const char* given = std::getenv("TW_CONTENT");
  if (given) return given;
  std::filesystem::path beside(engine::DefaultContentDirectory());
  return (beside.parent_path().parent_path() / "content").string();
}

// The game started into a fresh data folder, the play scene open on the chart.
class PlayScene {
 public:
  explicit PlayScene(int width = 1280, int height = 720, bool window = false, const char* song = "u002")
      : runtime_(Options()) {
    folder_ = std::filesystem::temp_directory_path() / ("tw_bench_play_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    engine::UserDataFolder::SetPath(folder_);
    if (window)
      opened_ = engine::RenderSystem::Get().OpenWindow("PlayFrame", width, height);
    else
      engine::RenderSystem::Get().SetScreenSize(width, height);
    engine::AssetStore::Current()->Open(ContentDir());
    ok_ = GameStartup::LoadMasterData(runtime_) && GameStartup::StartFlow();
    ok_ = ok_ && StepUntil([] { return SequenceManager::Ins()->State() == SequenceManager::eState::Title; });
    if (!ok_) return;
    SceneResources& resources = *SceneResources::Ins();
    resources.SongID = ID::SongID::Parse(song);
    resources.DifficultID = ID::DifficultID::Awake;
    resources.IsAuto = true;
    SequenceManager* flow = SequenceManager::Ins();
    flow->StartCoroutine(SequenceManager::LoadAndWait(
        SequenceManager::eState::Play, SequenceManager::GetLoaderInstance(SequenceManager::eState::Play), nullptr, true));
    ok_ = StepUntil([] {
      return PlaySequence::Ins() && PlaySequence::Ins()->State() == PlaySequence::eState::Play;
    });
  }
  ~PlayScene() {
    GameStartup::Uninstall();
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    engine::UserDataFolder::ResetPath();
  }
  bool ok() const { return ok_; }
  bool opened() const { return opened_; }
  engine::Runtime& runtime() { return runtime_; }

  template <class Pred>
  bool StepUntil(Pred pred, int limit = 6000) {
    for (int i = 0; i < limit && !pred(); ++i) runtime_.Step();
    return pred();
  }

 private:
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.headless = true;
    options.virtualClock = true;
    return options;
  }
  engine::Runtime runtime_;
  std::filesystem::path folder_;
  bool ok_ = false;
  bool opened_ = false;
};

bool WantWindow() {
  const char* w = std::getenv("TW_BENCH_WINDOW");
  return w && std::string(w) == "1";
}

void RunLogicFrames(benchmark::State& state, const char* song) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  for (auto _ : state) {
    PlayScene scene(1280, 720, false, song);
    if (!scene.ok()) {
      state.SkipWithError("the play scene did not open");
      return;
    }
    std::vector<double> frames;
    PlaySequence* sequence = PlaySequence::Ins();
    // The thread's own CPU time, so a busy machine's preemption does not count.
    auto now = [] {
      timespec t{};
      ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
      return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
    };
    while (sequence->State() == PlaySequence::eState::Play && frames.size() < 60 * 120) {
      const double start = now();
      scene.runtime().Step();
      frames.push_back(now() - start);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["p99_us"] = frames[frames.size() * 99 / 100];
    state.counters["worst_us"] = frames.back();
  }
}
void PlayLogicFrame(benchmark::State& state) { RunLogicFrames(state, "u002"); }
BENCHMARK(PlayLogicFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayLogicFrameSlides(benchmark::State& state) { RunLogicFrames(state, "u003"); }
BENCHMARK(PlayLogicFrameSlides)->Iterations(1)->Unit(benchmark::kMillisecond);

void PlayDrawFrame(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  PlayScene scene;
  if (!scene.ok()) {
    state.SkipWithError("the play scene did not open");
    return;
  }
  // Into the song, with notes on the field.
  scene.StepUntil([] { return PlaySequence::Ins()->ScorePlayer->Second > 20.0f; });
  for (auto _ : state) benchmark::DoNotOptimize(engine::RenderSystem::Get().Capture());
}
BENCHMARK(PlayDrawFrame)->Unit(benchmark::kMillisecond);

// One frame drawn and presented at 1080p, nothing read back.
void DrawFrame1080p(benchmark::State& state, bool batched) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const bool window = WantWindow();
  PlayScene scene(1920, 1080, window);
  if (window && !scene.opened()) {
    state.SkipWithError("no window");
    return;
  }
  if (!scene.ok()) {
    state.SkipWithError("the play scene did not open");
    return;
  }
  scene.StepUntil([] { return PlaySequence::Ins()->ScorePlayer->Second > 20.0f; });
  engine::RenderSystem& rs = engine::RenderSystem::Get();
  rs.Device().SetBatching(batched);
  rs.PrepareFrame();
  rs.DrawFrame();
  rs.Device().Present();
  for (auto _ : state) {
    rs.PrepareFrame();
    rs.DrawFrame();
    rs.Device().Present();
  }
  state.counters["submissions"] = rs.Device().Stats().geometryCalls;
  state.SetLabel(rs.Device().RendererName());
}
void PlayDrawFrame1080p(benchmark::State& state) { DrawFrame1080p(state, true); }
void PlayDrawFrame1080p_Unbatched(benchmark::State& state) { DrawFrame1080p(state, false); }
BENCHMARK(PlayDrawFrame1080p)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayDrawFrame1080p_Unbatched)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
