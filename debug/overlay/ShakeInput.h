#pragma once
// Detects a shake: two reversals of the accelerometer's direction within two
// seconds of each other fire OnShake once.
#include <functional>

#include "engine/core/Math.h"

class ShakeInput {
 public:
  std::function<void()> OnShake;
  // One frame: the accelerometer vector and the frame's time in seconds.
  void Step(engine::Vector3 accel, float deltaTime);

 private:
  engine::Vector3 _beforeAccel{0, 0, 0};
  int _shakeCount = 0;
  float _shakeTimer = 0;
};
