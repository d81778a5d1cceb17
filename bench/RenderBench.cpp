// Drawing a 1080p frame: 500 sprites in the world and 50 text labels on an
// overlay canvas, with runs of items of one texture batched into one
// submission and, to compare, each item alone. Headless it is the off-screen
// device's own rasteriser; with TW_BENCH_WINDOW=1 and a display (Xvfb with
// Mesa will do) it is the window's accelerated renderer. The captured frame is the headless screenshot path:
// drawing, reading the pixels back and writing the PNG.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A white-free test image: a filled disc of colour c with a one-pixel soft rim. The 0.5 offsets
// measure from pixel centres, so the disc is symmetric. With size 64, r is 32: a pixel at d =
// 31.25 gets alpha 255 * 0.75 = 191, below 31 it is opaque, from 32 on it is clear. The alpha
// passed in c is replaced, while clear pixels keep its red, green and blue.
std::shared_ptr<engine::Texture> Disc(int size, engine::Color32 c) {
  auto t = std::make_shared<engine::Texture>(size, size);
  float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      engine::Color32 p = c;
      p.a = d < r - 1 ? 255 : d < r ? static_cast<unsigned char>(255 * (r - d)) : 0;
      t->SetPixel(x, y, p);
    }
  return t;
}

void BuildScene(bool rotated) {
  engine::RenderSystem::Get().SetScreenSize(1920, 1080);
  auto* camGo = engine::GameObject::Create("Camera");
  camGo->transform()->SetPosition({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographic = true;
  // Half the view's height: 1080 / (2 * 5.4) = 100, and 16:9 makes the view 19.2 by 10.8 units,
  // the ranges the sprites are scattered over.
  cam->orthographicSize = 5.4f;  // 100 pixels a unit
  std::shared_ptr<engine::Sprite> sprites[4];
  const engine::Color32 colours[4] = {{255, 80, 80, 255}, {80, 255, 80, 255}, {80, 80, 255, 255}, {255, 255, 80, 255}};
  for (int i = 0; i < 4; ++i) sprites[i] = engine::Sprite::Create(Disc(64, colours[i]), {0, 0, 64, 64});
  std::uint32_t seed = 12345;
  // Repeatable numbers in [0, 1): the 32-bit seed wraps on overflow, and its top 24 bits fit a
  // float exactly. The fixed seed gives each run the same layout.
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 500; ++i) {
    auto* go = engine::GameObject::Create("Sprite");
    go->transform()->SetPosition({next() * 19.2f - 9.6f, next() * 10.8f - 5.4f, 0});
    // This third draw happens only in the rotated scene, so from the second sprite on its
    // positions differ from those of the unrotated scene.
    if (rotated) go->transform()->SetEulerAngles({0, 0, next() * 360});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = sprites[i % 4];
    // 4 and 7 share no factor, so each order mixes all four textures: order 0 takes sprites 0, 7,
    // 14 and 21, with textures 0, 3, 2 and 1.
    r->sortingOrder = i % 7;
  }
  auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
  canvasGo->AddComponent<engine::Canvas>();
  for (int i = 0; i < 50; ++i) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Label", canvasGo->transform());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetSizeDelta({360, 48});
    // Five columns by ten rows, from (-760, 480) to (760, -384) for i = 49. The steps of 380 and
    // 96 exceed the 360 by 48 boxes, so no labels overlap; i / 5 has to stay an integer division.
    rt->SetAnchoredPosition({-760.0f + 380.0f * static_cast<float>(i % 5), 480.0f - 96.0f * static_cast<float>(i / 5)});
    auto* t = go->AddComponent<engine::Text>();
    // The number differs in each label, so no two labels have the same text.
    t->SetText("スコア <color=#ffcc00>" + std::to_string(100000 + i * 777) + "</color>");
    t->SetFontSize(28);
    t->outlineWidth = 2;
  }
}

// Only the exact value "1" counts. The null test comes first because a std::string must not be
// built from a null pointer.
bool WantWindow() {
  const char* w = std::getenv("TW_BENCH_WINDOW");
  return w && std::string(w) == "1";
}

// Everything outside the state loop is untimed, and the benchmark library may call this several
// times while it settles the iteration count, building the runtime and scene anew each time.
void DrawFrame(benchmark::State& state, bool rotated, bool batched) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  engine::Runtime runtime;
  auto& rs = engine::RenderSystem::Get();
  if (WantWindow() && !rs.OpenWindow("RenderBench", 1920, 1080)) {
    state.SkipWithError("no window");
    return;
  }
  BuildScene(rotated);
  runtime.Step();
  // Set ahead of the warm-up frame, so that frame and the timed ones are drawn the same way.
  rs.Device().SetBatching(batched);
  rs.PrepareFrame();
  rs.DrawFrame();  // first frame: uploads and text images
  for (auto _ : state) {
    rs.PrepareFrame();
    rs.DrawFrame();
    rs.Device().Present();
  }
  const engine::DrawStats& stats = rs.Device().Stats();
  // A plain counter, reported as set and not divided by iterations or time.
  state.counters["submissions"] = stats.geometryCalls;
  state.SetLabel(rs.Device().RendererName());
}

// The flags are rotated, then batched; compare an _Unbatched case with its twin of the same
// rotation.
void BM_Frame1080p_500Sprites_50Labels(benchmark::State& state) { DrawFrame(state, false, true); }
void BM_Frame1080p_500Sprites_50Labels_Unbatched(benchmark::State& state) { DrawFrame(state, false, false); }
void BM_Frame1080p_500RotatedSprites_50Labels(benchmark::State& state) { DrawFrame(state, true, true); }
void BM_Frame1080p_500RotatedSprites_50Labels_Unbatched(benchmark::State& state) {
  DrawFrame(state, true, false);
}

// A 1280x720 frame of the same scene captured to a PNG file.
void BM_CapturedFrame720p(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
  engine::Runtime runtime;
  BuildScene(false);
  auto& rs = engine::RenderSystem::Get();
  // Has to follow BuildScene, which sets 1920 by 1080 itself. The aspect is the same, so the
  // camera still sees the whole scene, at about 67 pixels a unit.
  rs.SetScreenSize(1280, 720);
  runtime.Step();
  // The process id keeps benchmarks running at the same time from writing to one file.
  std::string path =
      (std::filesystem::temp_directory_path() / ("tw_bench_capture_" + std::to_string(getpid()) + ".png")).string();
  for (auto _ : state) {
    auto shot = rs.Capture();
    if (!engine::SavePng(*shot, path)) {
      state.SkipWithError("cannot write the PNG");
      // Leaves only the loop, so the file is still removed below.
      break;
    }
  }
  std::error_code ec;
  // With ec a missing file does not throw: file_size returns the largest uintmax_t, and the
  // counter shows that huge number.
  state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path, ec));
  std::filesystem::remove(path, ec);
}

BENCHMARK(BM_Frame1080p_500Sprites_50Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1080p_500Sprites_50Labels_Unbatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1080p_500RotatedSprites_50Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame1080p_500RotatedSprites_50Labels_Unbatched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CapturedFrame720p)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
