#pragma once
// The sound of a value stepper. The audio layer above plays it (the common
// sound-effect sheet's parameter-change cue) and installs its player at
// start-up; until then the steppers are silent.
#include <functional>

class ParamChangeSound {
 public:
  static void Play();
  // The audio layer's player; an empty function makes the steppers silent again.
  static void SetPlayer(std::function<void()> player);
};
