#pragma once
// The two chart settings this library reads, with their defaults, until the
// settings assets of master data are loaded by the game. Delete this header
// once SO::ScoreSO and SO::EditorSO exist there, and include those instead.
#include <string>

namespace SO {

// Chart units.
class ScoreSO {
 public:
  int GridResolution = 768;   // ticks per beat
  int WidthResolution = 864;  // units across a lane
  std::string ScoreSuffix = ".json";

  static const ScoreSO& Ins() {
    static const ScoreSO instance;
    return instance;
  }
  static int sGridResolution() { return Ins().GridResolution; }
  static int BeatInterval() { return Ins().GridResolution; }
  static int sWidthResolution() { return Ins().WidthResolution; }
  static float sWidthResolutionF() { return static_cast<float>(Ins().WidthResolution); }
};

// The chart editor's view.
class EditorSO {
 public:
  std::string EditScorePath = "../Songs";  // relative to the application's data folder

  static const EditorSO& Ins() {
    static const EditorSO instance;
    return instance;
  }
};

}  // namespace SO
