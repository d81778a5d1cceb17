/*
 * Coroutines that wait, or call back once per step, until a time or a frame count is reached. The
 * timed ones add the frame time after resuming, so the first pass sees a total of 0. The limit is
 * tested before any work, so a time of zero or less ends the loop with no callback.
 */
#include "framework/statemachine/Yield.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

using engine::Routine;
using engine::Time;

// With 0.02 s frames, Wait(0.05) yields three times: the total goes 0.02, 0.04, 0.06.
Routine Yield::Wait(float second) {
  float totalSecond = 0;
  while (totalSecond < second) {
    co_yield nullptr;
    totalSecond += Time::DeltaTime();
  }
}

Routine Yield::ExecSecond(float second, std::function<void()> act) {
  float totalSecond = 0;
  while (totalSecond < second) {
    if (act) act();
    co_yield nullptr;
    totalSecond += Time::DeltaTime();
  }
}

Routine Yield::ExecSecondElapsed(float second, std::function<void(float)> act) {
  float totalSecond = 0;
  while (totalSecond < second) {
    // Unlike ExecSecond, an absent callback throws here, though only once the loop is entered.
    if (!act) throw engine::NullReferenceException();
    act(totalSecond);
    co_yield nullptr;
    totalSecond += Time::DeltaTime();
  }
}

Routine Yield::ExecSecondUntil(float second, std::function<bool()> func) {
  float totalSecond = 0;
  while (totalSecond < second) {
    if (!func) throw engine::NullReferenceException();
    if (func()) co_return;
    co_yield nullptr;
    totalSecond += Time::DeltaTime();
  }
}

Routine Yield::ExecSecondUntilElapsed(float second, std::function<bool(float)> func) {
  float totalSecond = 0;
  while (totalSecond < second) {
    if (!func) throw engine::NullReferenceException();
    if (func(totalSecond)) co_return;
    co_yield nullptr;
    totalSecond += Time::DeltaTime();
  }
}

// With a frame of 0 or less, act runs without any yield.
Routine Yield::DoLater(int frame, std::function<void()> act) {
  int count = 0;
  while (count < frame) {
    co_yield nullptr;
    ++count;
  }
  if (act) act();
}

Routine Yield::WaitSkip(float minSecond, float maxSecond, std::function<void(float)> onUpdate,
                        std::function<void()> onSkip) {
  // Input is not looked at during this nested wait.
  co_yield Wait(minSecond);
  // Counts from 0 again, so onUpdate never sees minSecond included.
  float totalSecond = 0;
  while (totalSecond < maxSecond) {
    if (onUpdate) onUpdate(totalSecond);
    if (IsSkip()) {
      // Runs only on a skip; reaching maxSecond ends the routine without it.
      if (onSkip) onSkip();
      co_return;
    }
    co_yield nullptr;
    totalSecond += Time::DeltaTime();
  }
}

Routine Yield::WaitSkip(float maxSecond, std::function<void(float)> onUpdate, std::function<void()> onSkip) {
  co_yield WaitSkip(0, maxSecond, std::move(onUpdate), std::move(onSkip));
}

bool Yield::IsSkip() { return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButtonDown(0); }
