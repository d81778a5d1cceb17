/*
 * Counts direction reversals between successive accelerometer samples and calls OnShake at the
 * second one while the timer is running.
 */
#include "debug/overlay/ShakeInput.h"

void ShakeInput::Step(engine::Vector3 a, float deltaTime) {
  float dot = a.x * _beforeAccel.x + a.y * _beforeAccel.y + a.z * _beforeAccel.z;
  // A negative dot product means the vectors are over 90 degrees apart; the zero start vector
  // never counts.
  if (dot < 0) {
    _shakeCount += 1;
    _shakeTimer = 2;
  }
  _beforeAccel = a;
  _shakeTimer -= deltaTime;
  if (_shakeTimer < 0) {
    _shakeCount = 0;
    _shakeTimer = 0;
  } else if (_shakeCount >= 2) {
    _shakeCount = 0;
    if (OnShake) OnShake();
  }
}
