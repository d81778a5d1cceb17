#pragma once
// Weak handle to an engine object: reads as none once the object is destroyed.
#include <cstddef>
#include <memory>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ptr {
 public:
  Ptr() = default;
  Ptr(std::nullptr_t) {}
  Ptr(T* p) : p_(p), life_(p ? static_cast<const Object*>(p)->LifeToken() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ptr(const Ptr<U>& other) : Ptr(other.Get()) {}

  T* Get() const { return (p_ && *life_) ? p_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }
  // True when something was stored, whether it lives or not.
  bool IsStored() const { return p_ != nullptr; }
  void Reset() {
    p_ = nullptr;
    life_.reset();
  }

  friend bool operator==(const Ptr& a, const Ptr& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ptr& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ptr& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  T* p_ = nullptr;
  std::shared_ptr<const bool> life_;
};

}  // namespace engine
