#pragma once

class IOSNative {
 public:
  // Does nothing.
  static void PlaySystemSound(int /*soundId*/) {}
};
