/*
 * Derives a sine wave from the engine clock alone.
 */
#include "framework/core/MathUtil.h"

#include <cmath>

#include "engine/core/Time.h"

float MathUtil::TimeCurve(float /*val*/) {
  float t = engine::Time::TimeSinceStart();
  return 0.5f * std::sin(t - 1.5707964f);
}
