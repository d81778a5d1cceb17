// tarnwick: the game executable.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolderCheck.h"
#include "app/GameStartup.h"
#include "app/HeadlessTour.h"
#include "debug/DebugTools.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ContentDirectory.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlEventPump.h"
#include "engine/render/MessageBox.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowFit.h"
#include "engine/storage/UserDataFolder.h"
#include "flow/scene/SceneResources.h"

namespace {

// "shots/out.png" and frame 30 give "shots/out-30.png".
std::string FramePath(const std::string& path, int frame) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-" + std::to_string(frame);
  return path.substr(0, dot) + "-" + std::to_string(frame) + path.substr(dot);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine options;
  std::string refused;
  if (!CommandLine::Parse(argc, argv, options, refused)) {
    std::fprintf(stderr, "tarnwick: %s\n", refused.c_str());
    CommandLine::PrintUsage(stderr);
    return 2;
  }
  if (options.help) {
    CommandLine::PrintUsage(stdout);
    return 0;
  }
  if (!options.dataDir.empty()) engine::UserDataFolder::SetPath(options.dataDir);
  // Said before any window: in one, the desktop's own box says it.
  if (auto problem = DataFolderCheck::Problem()) {
    engine::Log::Error("tarnwick: cannot start: " + *problem);
    if (!options.headless) engine::ShowErrorBox("Tarnwick", *problem);
    return 1;
  }

  engine::RuntimeOptions ro;
  ro.headless = options.headless;
  ro.virtualClock = options.headless;
  engine::Runtime runtime(ro);
  engine::Time::SetTargetFrameRate(60);
  engine::AssetStore::Current()->Open(options.contentDir.empty() ? engine::DefaultContentDirectory()
                                                                  : options.contentDir);

  // A window when one can be had; otherwise the off-screen surface.
  auto& render = runtime.Service<engine::RenderSystem>();
  render.SetScreenSize(options.size.width, options.size.height);
  if (!options.headless) {
    if (render.OpenWindow("Tarnwick", options.size.width, options.size.height)) {
      runtime.Service<engine::SdlEventPump>();
      runtime.Service<engine::InputSystem>().SetMouseAsTouch(true);
    } else {
      engine::Log::Warning("tarnwick: no window could be opened; drawing off-screen");
    }
  }
  // The master data first: every table, per-value asset and settings asset.
  if (!GameStartup::LoadMasterData(runtime)) return 1;
  // Frames given on the command line count from the end of the start-up.
  const int startFrames = engine::Time::FrameCount();

  if (!options.screenshotFrames.empty()) {
    std::string path = options.screenshot.empty() ? std::string("screenshot.png") : options.screenshot;
    for (int f : options.screenshotFrames) {
      if (f < 1 || (options.frames >= 0 && f > options.frames))
        engine::Log::Warning("tarnwick: frame " + std::to_string(f) + " is not run; it gets no screenshot");
      render.CaptureAtFrame(startFrames + f, FramePath(path, f));
    }
  }

  // Taps count frames from here, as the screenshots do; the script's first
  // events arrive at the next frame's poll.
  std::unique_ptr<engine::InputScript> script;
  if (!options.taps.empty()) {
    std::sort(options.taps.begin(), options.taps.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
    script = std::make_unique<engine::InputScript>();
    const float height = static_cast<float>(render.ScreenHeight());
    int at = 1;
    for (const CommandLine::Tap& tap : options.taps) {
      if (tap.frame < at) {
        engine::Log::Warning("tarnwick: the tap at frame " + std::to_string(tap.frame) + " comes before the last one ends");
        continue;
      }
      const engine::Vector2 point{tap.x, height - tap.y};
      script->Wait(tap.frame - at).Down(0, point).Wait().Up(0, point);
      at = tap.frame + 1;
    }
  }

  // The scene flow: the load-time hooks, then the root scene, whose sequence
  // runs the start-up and hands over to the title.
  if (!GameStartup::StartFlow()) return 1;
  // Auto play travels to every play in the scenes' hand-over.
  if (options.autoPlay) SceneResources::Ins()->IsAuto = true;
  // The debug overlay exists only in a development build.
  DebugTools::Install();

  std::unique_ptr<HeadlessTour> tour;
  if (!options.tourDir.empty()) tour = std::make_unique<HeadlessTour>(options.tourDir);
  for (int frame = 0; !runtime.IsQuitRequested() && (options.frames < 0 || frame < options.frames); ++frame) {
    if (tour) tour->BeforeFrame();
    runtime.Step();
  }
  if (!options.screenshot.empty() && options.screenshotFrames.empty()) {
    if (!render.SaveScreenshot(options.screenshot)) return 1;
    engine::Log::Info("tarnwick: wrote " + options.screenshot);
  }
  return runtime.ExitCode();
}
