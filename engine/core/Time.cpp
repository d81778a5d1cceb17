/*
 * Gives static access to the current runtime's clock, with fixed fallback values when no runtime
 * is running, and advances that clock by one frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {
Clock* C() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->GetClock() : nullptr;
}
}  // namespace

void Clock::Advance(float unscaledDelta) {
  // Limits a long frame: with the default maximum, 0.5 s counts as 1/3 s, and at timeScale 2
  // deltaTime is then 2/3 s. Negative input becomes 0. The totals below all build on the limited
  // value.
  unscaledDelta = std::max(0.0f, std::min(unscaledDelta, maximumDeltaTime));
  ++frameCount;
  unscaledDeltaTime = unscaledDelta;
  deltaTime = unscaledDelta * timeScale;
  time += deltaTime;
  unscaledTime += unscaledDelta;
  realtime += unscaledDelta;
}

float Time::DeltaTime() { return C() ? C()->deltaTime : 0.0f; }
float Time::UnscaledDeltaTime() { return C() ? C()->unscaledDeltaTime : 0.0f; }
float Time::TimeScale() { return C() ? C()->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
  // A scale of 0 stops scaled time; negative ones become 0.
  if (C()) C()->timeScale = std::max(0.0f, scale);
}
float Time::TimeSinceStart() { return C() ? C()->time : 0.0f; }
float Time::UnscaledTime() { return C() ? C()->unscaledTime : 0.0f; }
double Time::RealtimeSinceStartup() { return C() ? C()->realtime : 0.0; }
int Time::FrameCount() { return C() ? C()->frameCount : 0; }
float Time::FixedDeltaTime() { return C() ? C()->fixedDeltaTime : 0.02f; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero and negative steps are ignored.
  if (C() && seconds > 0) C()->fixedDeltaTime = seconds;
}
int Time::TargetFrameRate() { return C() ? C()->targetFrameRate : -1; }
void Time::SetTargetFrameRate(int fps) {
  if (C()) C()->targetFrameRate = fps;
}
float Time::MaximumDeltaTime() { return C() ? C()->maximumDeltaTime : 1.0f / 3.0f; }

}  // namespace engine
