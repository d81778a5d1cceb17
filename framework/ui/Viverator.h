#pragma once
// Vibration entry points. The setting comes from the player's settings
// record, which the save layer hands in at start-up (until then the setting
// reads as a new record's: on). No call vibrates.
#include <functional>

class Viverator {
 public:
  static bool IsEnable();
  static void Short();
  static void Middle();
  // The save layer's reader of the vibration setting.
  static void SetEnableSource(std::function<bool()> source);
};
