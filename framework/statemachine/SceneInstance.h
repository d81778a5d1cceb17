#pragma once
// The instance of an in-scene singleton: looked up in the loaded scenes on
// first use, claimed by the first object of the class that wakes, forgotten
// when it (or a stale record) goes.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"

template <class TClass>
class SceneInstance {
 public:
  static TClass* Get() {
    if (!instance_.IsStored()) instance_ = engine::FindObjectOfType<TClass>();
    return instance_.Get();
  }
  static bool IsExist() { return static_cast<bool>(instance_); }
  static void Claim(TClass* self) {
    if (!instance_) instance_ = self;
  }
  static void Release(TClass* self) {
    if (instance_.Get() == self || !instance_) instance_.Reset();
  }

 private:
  static inline engine::Ptr<TClass> instance_;
};
