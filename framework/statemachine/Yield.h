#pragma once
// Routines for the common waits of the screens. Every time is seconds of the
// scaled game clock, summed from the frame time of each step.
#include <functional>
#include <type_traits>

#include "engine/core/Routine.h"

class Yield {
 public:
  static engine::Routine Wait(float second);

  // Calls act every frame for second seconds (act may be absent).
  static engine::Routine ExecSecond(float second, std::function<void()> act = {});
  static engine::Routine ExecSecond(float second, std::nullptr_t) { return ExecSecond(second, std::function<void()>()); }
  // Dispatches on the callback's form: (elapsed) -> void, () -> bool, (elapsed) -> bool.
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, std::function<void()>> &&
                                              !std::is_same_v<std::decay_t<F>, std::nullptr_t>>>
  static engine::Routine ExecSecond(float second, F f) {
    if constexpr (std::is_invocable_v<F, float>) {
      if constexpr (std::is_same_v<std::invoke_result_t<F, float>, bool>)
        return ExecSecondUntilElapsed(second, std::function<bool(float)>(std::move(f)));
      else
        return ExecSecondElapsed(second, std::function<void(float)>(std::move(f)));
    } else if constexpr (std::is_same_v<std::invoke_result_t<F>, bool>) {
      return ExecSecondUntil(second, std::function<bool()>(std::move(f)));
    } else {
      return ExecSecond(second, std::function<void()>(std::move(f)));
    }
  }

  // Calls act (when present) after frame frames.
  static engine::Routine DoLater(int frame, std::function<void()> act);

  // Waits minSecond unconditionally, then up to maxSecond more that a touch ends early.
  static engine::Routine WaitSkip(float minSecond, float maxSecond, std::function<void(float)> onUpdate = {},
                                  std::function<void()> onSkip = {});
  static engine::Routine WaitSkip(float maxSecond, std::function<void(float)> onUpdate = {},
                                  std::function<void()> onSkip = {});

  // A finger is on the screen, or the primary mouse button went down this frame.
  static bool IsSkip();

 private:
  static engine::Routine ExecSecondElapsed(float second, std::function<void(float)> act);
  static engine::Routine ExecSecondUntil(float second, std::function<bool()> func);
  static engine::Routine ExecSecondUntilElapsed(float second, std::function<bool(float)> func);
};
