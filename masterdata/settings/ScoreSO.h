#pragma once
// SO.ScoreSO: chart settings (resolution, the chart file suffix).
#include <string>

#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class ScoreSO : public SingletonScriptableObjectAAS<ScoreSO> {
  TW_TYPE(ScoreSO, SingletonScriptableObjectAAS<ScoreSO>)
 public:
  ScoreSO() = default;
  ScoreSO(const ScoreSO&) = default;

  // Read from the current settings object.
  static int sGridResolution() { return Ins()->GridResolution; }
  static float sGridResolutionF() { return static_cast<float>(Ins()->GridResolution); }
  static int sWidthResolution() { return Ins()->WidthResolution; }
  static float sWidthResolutionF() { return static_cast<float>(Ins()->WidthResolution); }
  // One beat in chart ticks.
  static int BeatInterval() { return Ins()->GridResolution; }

  // Chart ticks per beat.
  int GridResolution = 768;
  // Chart width units across one lane.
  int WidthResolution = 864;
  // Seconds.
  float DevAudioAdjust = 0.06f;
  std::string ScoreSuffix = ".json";
};

}  // namespace SO
