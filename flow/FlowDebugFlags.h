#pragma once
// The debug tools' flags that the flow reads: off in the delivered game; the
// debug tools above may turn them on at start-up.
struct FlowDebugFlags {
  // Show the loading log on transitions.
  static inline bool DisplayLoadingLog = false;
  static bool IsDisplayLoadingLog() { return DisplayLoadingLog; }
};
