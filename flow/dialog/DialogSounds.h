#pragma once
// The button sounds of the common dialogs (the common sheet's positive and
// negative cues). The audio layer installs them at start-up; until then the
// buttons are silent.
#include <functional>

class DialogSounds {
 public:
  DialogSounds() = delete;
  static inline std::function<void()> PlayPositive;
  static inline std::function<void()> PlayNegative;

  static void Positive() {
    if (PlayPositive) PlayPositive();
  }
  static void Negative() {
    if (PlayNegative) PlayNegative();
  }
};
