#pragma once
// Routines: resumable step functions written as C++20 coroutines.
//
//   Routine Blink() {
//     co_yield nullptr;                    // resume next frame
//     co_yield WaitForSeconds{0.5f};       // a seconds wait
//     co_yield Other();                    // a nested routine
//     co_yield WaitUntil([&] { return done; });  // a custom wait
//     co_yield handle;                     // anything with YieldInstruction()
//   }
//
// A routine does nothing until stepped. Step with MoveNext(); Current() is the
// value of the last yield. A routine whose step threw counts as finished.
// Beware capturing lambdas that are coroutines: their captures die with the
// lambda object. Use Routine::From(lambda), which keeps the lambda alive.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// A wait that reports through a keep-waiting test whether it still waits.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool KeepWaiting() const = 0;
};

// A wait of a number of seconds of the scaled game clock.
struct WaitForSeconds {
  float seconds = 0;
};

// A yielded value of any other kind (a bool, a number ...): waits one frame.
struct YieldOther {};

// Anything that offers a wait object (asset handles, scene loads) can be
// yielded as it is: co_yield handle;
template <class H>
concept ProvidesYieldInstruction = requires(const H& h) {
  { h.YieldInstruction() } -> std::convertible_to<std::shared_ptr<CustomYieldInstruction>>;
};

class Routine;
using YieldValue = std::variant<std::monostate, Routine*, std::shared_ptr<CustomYieldInstruction>, WaitForSeconds, YieldOther>;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      h_ = std::exchange(other.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Advances to the next yield. False when the routine has finished (now or before).
  // An error raised by the step propagates; the routine is then finished.
  bool MoveNext();
  // The value of the last yield (nothing before the first step and after the end).
  const YieldValue& Current() const;
  // Takes the nested routine out of the current value, when it holds one.
  Routine TakeNested();

  bool IsDone() const { return !h_ || h_.done(); }
  bool IsValid() const { return static_cast<bool>(h_); }
  explicit operator bool() const { return IsValid(); }

  // Wraps a callable returning a routine so that the callable lives as long as the routine.
  template <class F>
  static Routine From(F f);

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_{};
};

// The yielded value is set out of line (Routine.cpp): each assignment to the
// variant is a template of its own, and every file with a routine would
// otherwise compile them all again.
struct Routine::promise_type {
  YieldValue current;
  Routine nested;  // owns a yielded nested routine until the runner takes it
  std::exception_ptr error;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void();
  void unhandled_exception();

  std::suspend_always yield_value(std::nullptr_t);
  std::suspend_always yield_value(Routine&& r);
  std::suspend_always yield_value(WaitForSeconds w);
  template <class W, class = std::enable_if_t<std::is_base_of_v<CustomYieldInstruction, W>>>
  std::suspend_always yield_value(std::shared_ptr<W> w) {
    return YieldWait(std::shared_ptr<CustomYieldInstruction>(std::move(w)));
  }
  template <ProvidesYieldInstruction H>
  std::suspend_always yield_value(const H& h) {
    return YieldWait(std::shared_ptr<CustomYieldInstruction>(h.YieldInstruction()));
  }
  template <class V, class = std::enable_if_t<std::is_arithmetic_v<V>>>
  std::suspend_always yield_value(V) {
    return yield_value(YieldOther{});
  }
  std::suspend_always yield_value(YieldOther);

 private:
  std::suspend_always YieldWait(std::shared_ptr<CustomYieldInstruction> wait);
};

template <class F>
Routine Routine::From(F f) {
  // Forward every yield of the inner routine: same timing as running it directly.
  Routine inner = f();
  while (inner.MoveNext()) {
    const YieldValue& v = inner.Current();
    if (std::holds_alternative<Routine*>(v)) {
      co_yield inner.TakeNested();
    } else if (auto* w = std::get_if<WaitForSeconds>(&v)) {
      co_yield *w;
    } else if (auto* c = std::get_if<std::shared_ptr<CustomYieldInstruction>>(&v)) {
      co_yield *c;
    } else if (std::holds_alternative<YieldOther>(v)) {
      co_yield YieldOther{};
    } else {
      co_yield nullptr;
    }
  }
}

// A custom wait that keeps waiting until the predicate holds.
class WaitUntilInstruction : public CustomYieldInstruction {
 public:
  explicit WaitUntilInstruction(std::function<bool()> pred) : pred_(std::move(pred)) {}
  bool KeepWaiting() const override { return !pred_(); }

 private:
  std::function<bool()> pred_;
};

class WaitWhileInstruction : public CustomYieldInstruction {
 public:
  explicit WaitWhileInstruction(std::function<bool()> pred) : pred_(std::move(pred)) {}
  bool KeepWaiting() const override { return pred_(); }

 private:
  std::function<bool()> pred_;
};

inline std::shared_ptr<WaitUntilInstruction> WaitUntil(std::function<bool()> pred) {
  return std::make_shared<WaitUntilInstruction>(std::move(pred));
}
inline std::shared_ptr<WaitWhileInstruction> WaitWhile(std::function<bool()> pred) {
  return std::make_shared<WaitWhileInstruction>(std::move(pred));
}

}  // namespace engine
