#pragma once
// A pool of clones of one template scene object. Clones are made under a
// parent, turned on when rented and off when returned; each clone returns
// itself through its OnReturn action. The peak number rented at once is kept
// for the log written on dispose.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "framework/core/IGameObjectPoolRentable.h"

template <class TObject>
class GameObjectPool : public engine::ObjectPool<TObject> {
  static_assert(std::is_base_of_v<IGameObjectPoolRentable, TObject>, "pooled items implement IGameObjectPoolRentable");
  using Base = engine::ObjectPool<TObject>;

 public:
  GameObjectPool() = default;
  using Base::Dispose;

  engine::Ptr<TObject> Original;
  engine::Ptr<engine::Transform> Parent;

  // Items currently rented, in the order they were rented (weak: an item
  // destroyed with its scene reads as none).
  const std::vector<engine::Ptr<TObject>>& RentObjects() const { return rentObjects_; }
  // The highest number of items rented at the same time.
  int MaximumObjectCount() const { return maximumObjectCount_; }
  void MaximumObjectCount(int value) { maximumObjectCount_ = value; }

  std::string MaximumCountLog() const {
    return engine::TypeNameOf<TObject>() + " Max : " + std::to_string(maximumObjectCount_);
  }

  void Initialize(TObject* original, engine::Transform* parent, int capacity = 20) {
    Original = original;
    Parent = parent;
    rentObjects_.clear();
    rentObjects_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    initialized_ = true;
    maximumObjectCount_ = 0;
  }

  // Returns every rented item through its own return action, newest first.
  void ReturnAll() {
    if (!initialized_) return;
    for (int i = static_cast<int>(rentObjects_.size()) - 1; i >= 0; --i) {
      if (i >= static_cast<int>(rentObjects_.size())) continue;
      TObject* item = rentObjects_[static_cast<std::size_t>(i)].Get();
      if (!item) {
        // Destroyed while rented: it can no longer return itself.
        rentObjects_.erase(rentObjects_.begin() + i);
        continue;
      }
      engine::Action action = item->OnReturn();
      if (action) action();
    }
  }

 protected:
  TObject* CreateInstance() override {
    TObject* original = Original.Get();
    if (!original) throw engine::NullReferenceException("the pool has no original to clone");
    TObject* clone = engine::Instantiate(*original, Parent.Get());
    if (!clone) throw engine::InvalidOperationException("the pool's original could not be cloned");
    engine::Action before = clone->OnReturn();
    engine::Ptr<TObject> handle(clone);
    std::weak_ptr<bool> pool = alive_;
    clone->OnReturn(engine::Action([before, handle, pool, this] {
      if (before) before();
      auto alive = pool.lock();
      if (alive && *alive && handle) this->Return(handle.Get());
    }));
    return clone;
  }

  void OnBeforeRent(TObject* instance) override {
    Base::OnBeforeRent(instance);
    rentObjects_.emplace_back(instance);
    instance->gameObject()->SetActive(true);
    maximumObjectCount_ = std::max(maximumObjectCount_, static_cast<int>(rentObjects_.size()));
  }

  void OnBeforeReturn(TObject* instance) override {
    Base::OnBeforeReturn(instance);
    instance->gameObject()->SetActive(false);
    auto it = std::find_if(rentObjects_.begin(), rentObjects_.end(),
                           [instance](const engine::Ptr<TObject>& p) { return p.Get() == instance; });
    if (it != rentObjects_.end()) rentObjects_.erase(it);
  }

  void Dispose(bool disposing) override {
    Base::Dispose(disposing);
    engine::Log::Info(MaximumCountLog());
  }

 private:
  std::vector<engine::Ptr<TObject>> rentObjects_;
  // Return actions made by this pool hold it weakly and do nothing once it is gone.
  int maximumObjectCount_ = 0;
  bool initialized_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
