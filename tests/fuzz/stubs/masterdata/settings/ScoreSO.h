#pragma once
// The fuzz build's stand-in for the chart settings: their defaults, with the
// same reading interface, so the parser builds without the settings assets.
#include <string>

namespace SO {

// Chart units.
class ScoreSO {
 public:
  int GridResolution = 768;   // ticks per beat
  int WidthResolution = 864;  // units across a lane
  std::string ScoreSuffix = ".json";

  static const ScoreSO* Ins() {
    static const ScoreSO instance;
    return &instance;
  }
  static int sGridResolution() { return Ins()->GridResolution; }
  static float sGridResolutionF() { return static_cast<float>(Ins()->GridResolution); }
  static int BeatInterval() { return Ins()->GridResolution; }
  static int sWidthResolution() { return Ins()->WidthResolution; }
  static float sWidthResolutionF() { return static_cast<float>(Ins()->WidthResolution); }
};

// The chart editor's view.
class EditorSO {
 public:
  std::string EditScorePath = "../Songs";  // relative to the application's data folder

  static const EditorSO* Ins() {
    static const EditorSO instance;
    return &instance;
  }
};

}  // namespace SO
