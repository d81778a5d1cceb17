#pragma once
// Comparable callbacks and multicast events.
//
// A Delegate compares equal to its copies, and two delegates made from the same
// object and member function (or the same free function) compare equal, so a
// handler added with += can be taken off with -= as game code expects.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // Free function: identity is the function's address.
  Delegate(R (*fn)(Args...)) : fn_(fn), target_(nullptr), method_(reinterpret_cast<std::uintptr_t>(fn)) {}

  // Member function of an object: identity is (object, member).
  template <class T>
  Delegate(T* object, R (T::*member)(Args...))
      : fn_([object, member](Args... args) -> R { return (object->*member)(std::forward<Args>(args)...); }),
        target_(object),
        method_(MemberId(member)) {}

  // Any other callable: identity is this delegate and its copies.
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Delegate> &&
                                     !std::is_pointer_v<std::decay_t<F>> &&
                                     std::is_invocable_r_v<R, F&, Args...>>>
  Delegate(F&& f) : fn_(std::forward<F>(f)), identity_(std::make_shared<char>()), target_(identity_.get()), method_(0) {}

  R operator()(Args... args) const { return fn_(std::forward<Args>(args)...); }
  R Invoke(Args... args) const { return fn_(std::forward<Args>(args)...); }
  explicit operator bool() const { return static_cast<bool>(fn_); }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (!a.fn_ || !b.fn_) return !a.fn_ && !b.fn_;
    return a.target_ == b.target_ && a.method_ == b.method_;
  }
  friend bool operator==(const Delegate& a, std::nullptr_t) { return !a.fn_; }

 private:
  template <class M>
  static std::uintptr_t MemberId(M member) {
    // Member pointers have no portable address; hash their bytes.
    std::uintptr_t h = 1469598103934665603ull;
    auto* bytes = reinterpret_cast<const unsigned char*>(&member);
    for (std::size_t i = 0; i < sizeof(member); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
  }
  std::function<R(Args...)> fn_;
  std::shared_ptr<char> identity_;  // unique cell shared by copies of a lambda delegate
  const void* target_ = nullptr;
  std::uintptr_t method_ = 0;
};

using Action = Delegate<void()>;
template <class... Args>
using ActionOf = Delegate<void(Args...)>;

// Multicast callback: handlers run in the order they were added.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<void(Args...)>;

  Event& operator+=(Handler h) {
    if (h) handlers_.push_back(std::move(h));
    return *this;
  }
  // Removes the last occurrence, as a delegate chain does.
  Event& operator-=(const Handler& h) {
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
      if (*it == h) {
        handlers_.erase(std::next(it).base());
        break;
      }
    }
    return *this;
  }
  void Invoke(Args... args) const {
    // A handler may change the list; run over a copy.
    auto copy = handlers_;
    for (auto& h : copy) h(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }
  void Clear() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }
  std::size_t Size() const { return handlers_.size(); }
  explicit operator bool() const { return !handlers_.empty(); }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace engine
