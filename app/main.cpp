// tarnwick: the game executable.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <cstdlib>
#include <string>
#include <vector>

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
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowFit.h"
#include "engine/storage/UserDataFolder.h"
#include "flow/scene/SceneResources.h"

namespace {

struct Options {
  bool headless = false;
  bool autoPlay = false;
  int frames = -1;
  std::string contentDir;
  std::string dataDir;
  std::string screenshot;
  std::vector<int> screenshotFrames;
  // Scripted touches: a finger down at the frame and up the frame after, at
  // screen pixels from the top-left.
  struct Tap {
    int frame;
    float x, y;
  };
  std::vector<Tap> taps;
  // The newcomer's tour, its screenshots into this folder.
  std::string tourDir;
  // The screen: the off-screen surface's size, or the window's (shrunk to
  // fit the display).
  engine::WindowSize size{1280, 720};
};

void Usage() {
  std::printf(
      "usage: tarnwick [options]\n"
      "  --headless               run without a window (virtual clock, null audio)\n"
      "  --frames N               run N frames, then exit 0\n"
      "  --content DIR            read content from DIR (default: the build's content/)\n"
      "  --data DIR               keep saves and preferences in DIR\n"
      "  --screenshot PATH        write a PNG of the last frame (or of each listed frame)\n"
      "  --screenshot-frames A,B  frames to capture; PATH gets the frame number\n"
      "  --tap F:X,Y              touch the screen at frame F, X,Y pixels from the top-left (repeatable)\n"
      "  --auto-play              every play is played by the game itself\n"
      "  --size WxH               the screen size (default 1280x720; a window shrinks it to fit the display)\n"
      "  --tour DIR               play the short tour (title to an auto play's result and home again),\n"
      "                           one screenshot per scene into DIR, then exit (1 when a scene is not reached)\n");
}

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--auto-play") {
      o.autoPlay = true;
    } else if (a == "--frames" && value(v)) {
      o.frames = std::atoi(v.c_str());
    } else if (a == "--content" && value(v)) {
      o.contentDir = v;
    } else if (a == "--data" && value(v)) {
      o.dataDir = v;
    } else if (a == "--screenshot" && value(v)) {
      o.screenshot = v;
    } else if (a == "--screenshot-frames" && value(v)) {
      size_t start = 0;
      while (start <= v.size()) {
        size_t comma = v.find(',', start);
        std::string part = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) o.screenshotFrames.push_back(std::atoi(part.c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
    } else if (a == "--tap" && value(v)) {
      Options::Tap tap{};
      char tail = 0;
      if (std::sscanf(v.c_str(), "%d:%f,%f%c", &tap.frame, &tap.x, &tap.y, &tail) != 3 || tap.frame < 1) {
        std::fprintf(stderr, "tarnwick: --tap takes FRAME:X,Y with a frame from 1, not '%s'\n", v.c_str());
        return false;
      }
      o.taps.push_back(tap);
    } else if (a == "--size" && value(v)) {
      if (!engine::ParseWindowSize(v.c_str(), o.size)) {
        std::fprintf(stderr, "tarnwick: --size takes WIDTHxHEIGHT, not '%s'\n", v.c_str());
        return false;
      }
    } else if (a == "--tour" && value(v)) {
      o.tourDir = v;
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "tarnwick: unknown or incomplete option '%s'\n", a.c_str());
      Usage();
      return false;
    }
  }
  return true;
}

// "shots/out.png" and frame 30 give "shots/out-30.png".
std::string FramePath(const std::string& path, int frame) {
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-" + std::to_string(frame);
  return path.substr(0, dot) + "-" + std::to_string(frame) + path.substr(dot);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  if (!options.dataDir.empty()) engine::UserDataFolder::SetPath(options.dataDir);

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
    for (const Options::Tap& tap : options.taps) {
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
