/*
 * Steps a coroutine and stores what it yields. Each yield_value puts one wait in the promise's
 * current and suspends; MoveNext resumes the frame, and the caller then reads Current or moves a
 * nested routine out with TakeNested.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <memory>
#include <utility>
#include <variant>

namespace engine {

void Routine::promise_type::return_void() { current = std::monostate{}; }

void Routine::promise_type::unhandled_exception() {
  error = std::current_exception();
  current = std::monostate{};
}

std::suspend_always Routine::promise_type::yield_value(std::nullptr_t) {
  current = std::monostate{};
  return {};
}

std::suspend_always Routine::promise_type::yield_value(Routine&& r) {
  nested = std::move(r);
  // Points into this promise, so it holds only until TakeNested or the next step clears it.
  current = &nested;
  return {};
}

std::suspend_always Routine::promise_type::yield_value(WaitForSeconds w) {
  current = w;
  return {};
}

std::suspend_always Routine::promise_type::yield_value(YieldOther) {
  current = YieldOther{};
  return {};
}

std::suspend_always Routine::promise_type::YieldWait(std::shared_ptr<CustomYieldInstruction> wait) {
  current = std::move(wait);
  return {};
}

bool Routine::MoveNext() {
  if (!h_ || h_.done()) return false;
  h_.promise().current = std::monostate{};
  h_.resume();
  // Exchanging empties the slot, so an error is rethrown once; later calls return false because
  // the frame is done.
  if (auto e = std::exchange(h_.promise().error, nullptr)) std::rethrow_exception(e);
  return !h_.done();
}

const YieldValue& Routine::Current() const {
  static const YieldValue none{};
  return h_ ? h_.promise().current : none;
}

Routine Routine::TakeNested() {
  if (!h_ || !std::holds_alternative<Routine*>(h_.promise().current)) return {};
  h_.promise().current = std::monostate{};
  return std::move(h_.promise().nested);
}

}  // namespace engine
