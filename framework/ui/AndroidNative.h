#pragma once
// The Android vibrator. The platform bridge that reaches it is set by an
// Android build; without one (as on desktop) a vibration is logged as an
// error, never raised.
#include <functional>

class AndroidNative {
 public:
  static void Vibrate(long long milliseconds);
  static bool isAndroid() { return true; }
  // The bridge's call of the vibrator's "vibrate".
  static void SetVibrator(std::function<void(long long)> vibrator);
};
