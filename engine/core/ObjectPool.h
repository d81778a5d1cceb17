#pragma once
// A generic pool of components: rent, return, preload, clear, dispose.
//
// Idle items wait in a first-in, first-out queue. A subclass says how an item
// is made (CreateInstance) and may add to the rent and return steps; the base
// steps turn the item's scene object on when rented and off when returned.
// Items are held by weak handles, so an idle item destroyed with its scene is
// skipped rather than handed out again.
#include <algorithm>
#include <deque>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/Routine.h"

namespace engine {

template <class T>
class ObjectPool {
  static_assert(std::is_base_of_v<Component, T>, "pooled items are components");

 public:
  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  // Leaving scope does not dispose: pool items go away with their scene.
  virtual ~ObjectPool() = default;

  // Idle items.
  int Count() const { return static_cast<int>(idle_.size()); }
  bool IsDisposed() const { return disposed_; }

  // The oldest idle item, or a new one when none is idle.
  T* Rent() {
    ThrowIfDisposed();
    T* instance = nullptr;
    while (!instance && !idle_.empty()) {
      instance = idle_.front().Get();
      idle_.pop_front();
    }
    if (!instance) instance = Made(CreateInstance());
    OnBeforeRent(instance);
    return instance;
  }

  // Puts an item back at the end of the idle queue. An item that is already
  // idle is left where it is: a second return must not queue it twice.
  void Return(T* instance) {
    ThrowIfDisposed();
    if (!instance) throw ArgumentException("instance");
    if (IsIdle(instance)) return;
    OnBeforeReturn(instance);
    idle_.emplace_back(instance);
  }

  // Destroys every idle item (each through OnClear).
  void Clear(bool callOnBeforeRent = false) {
    while (!idle_.empty()) {
      T* instance = idle_.front().Get();
      idle_.pop_front();
      if (!instance) continue;
      if (callOnBeforeRent) OnBeforeRent(instance);
      OnClear(instance);
    }
  }

  // Creates items and returns each at once, at most threshold a frame, until
  // preloadCount items are idle. The owner steps it (StartCoroutine).
  Routine PreloadAsync(int preloadCount, int threshold) {
    while (Count() < preloadCount) {
      int required = std::min(threshold, preloadCount - Count());
      for (int i = 0; i < required; ++i) {
        ThrowIfDisposed();
        Return(Made(CreateInstance()));
      }
      co_yield nullptr;
    }
  }

  void Dispose() { Dispose(true); }

 protected:
  virtual T* CreateInstance() = 0;
  virtual void OnBeforeRent(T* instance) { instance->gameObject()->SetActive(true); }
  virtual void OnBeforeReturn(T* instance) { instance->gameObject()->SetActive(false); }
  virtual void OnClear(T* instance) {
    if (IsAlive(instance)) Object::Destroy(instance->gameObject());
  }
  virtual void Dispose(bool disposing) {
    if (disposed_) return;
    if (disposing) Clear(false);
    disposed_ = true;
  }

 private:
  void ThrowIfDisposed() const {
    if (disposed_) throw InvalidOperationException("the object pool has been disposed");
  }
  static T* Made(T* instance) {
    if (!instance) throw NullReferenceException("the pool made no item");
    return instance;
  }
  bool IsIdle(const T* instance) const {
    return std::any_of(idle_.begin(), idle_.end(), [instance](const Ptr<T>& p) { return p.Get() == instance; });
  }

  std::deque<Ptr<T>> idle_;
  bool disposed_ = false;
};

}  // namespace engine
