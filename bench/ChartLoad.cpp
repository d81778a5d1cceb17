// Charts of 1,000 and 50,000 notes: the authoring side's parse, preparation
// and bake, and the play loader's parse and preparation. The cost should grow
// linearly with the notes (the 50,000-note chart within 60 times the 1,000).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "play/score/ScoreJson.h"
#include "play/score/ScoreResource.h"
#include "play/score/edit/ScoreBase.h"

namespace {

// An authoring chart of `notes` notes at 180 BPM: sixteenth-note taps across
// the four columns of the lanes, flicks on the side lanes with animations,
// slides of three vertices, and tempo, speed, measure and background changes.
std::string MakeAuthoringChart(int notes) {
  std::string taps, flicks, slides, rhythms, speeds, lines, backgrounds;
  auto add = [](std::string& list, const std::string& item) { list += (list.empty() ? "" : ",") + item; };
  int grid = 0;
  for (int n = 0; n < notes; ++n, grid += 192) {
    const std::string g = std::to_string(grid);
    if (n % 10 == 9) {
      add(slides, R"({"_grid":)" + g + R"(,"_vertexList":[{"_grid":0,"_startPos":0},{"_grid":384,"_startPos":216,"ObjectType":1},)"
                                           R"({"_grid":1152,"_startPos":432}]})");
    } else if (n % 5 == 2) {
      add(flicks, R"({"_grid":)" + g + R"(,"_laneID":)" + std::to_string((n / 5) % 2 * 2) + R"(,"Direction":{"Value":)" +
                      std::to_string(n % 4) + R"(},"AnimType":)" + (n % 3 ? "100" : "110") + "}");
    } else {
      add(taps, R"({"_grid":)" + g + R"(,"_startPos":)" + std::to_string(n % 4 * 216) + R"(,"ObjectType":)" +
                    std::to_string(n % 3) + "}");
    }
    if (grid % 3072 == 0) add(lines, R"({"_grid":)" + g + "}");
    if (grid % (768 * 64) == 0) {
      add(rhythms, R"({"_grid":)" + g + R"(,"Bpm":)" + (grid % (768 * 128) ? "90" : "180") + "}");
      add(speeds, R"({"_grid":)" + g + R"(,"Magnification":)" + (grid % (768 * 128) ? "1.5" : "1") + "}");
      add(backgrounds, R"({"_grid":)" + g + R"(,"Index":)" + std::to_string(grid / (768 * 64) % 3) + "}");
    }
  }
  return R"({"SpeedList":[)" + speeds + R"(],"RhythmList":[)" + rhythms + R"(],"TapList":[)" + taps +
         R"(],"FlickList":[)" + flicks + R"(],"SlideList":[)" + slides + R"(],"MeasureLineList":[)" + lines +
         R"(],"BackGroundList":[)" + backgrounds + "]}";
}

std::string Bake(const std::string& editText) {
  auto edit = Score::ScoreJson::ReadEditScore(editText);
  Score::Raw::ScoreBase play;
  play.FromEditBase(*edit, false);
  play.MakeScoreInfos();
  return Score::ScoreJson::WriteScore(play, false);
}

// Parse, prepare (seconds, links, order) and bake an authoring chart into the play chart's text.
void BM_AuthoringParsePrepareBake(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::string text = MakeAuthoringChart(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Bake(text));
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(text.size());
}

// The play loader's work on the baked chart: parse, then copy into the resource with preparation.
void BM_PlayParsePrepare(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const std::string text = Bake(MakeAuthoringChart(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    auto parsed = Score::ScoreJson::ReadScore(text);
    Score::ScoreResource resource;
    resource.Copy(*parsed);
    resource.FindLastJudgeSecond();
    benchmark::DoNotOptimize(resource.LastJudgeSecond);
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(BM_AuthoringParsePrepareBake)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PlayParsePrepare)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
