#pragma once
// An in-scene singleton: the first active object of the class in the loaded
// scenes; never created by Ins.
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/core/TypeInfo.h"

template <class TClass>
class SingletonInScene : public engine::Behaviour {
  TW_TYPE_INLINE(SingletonInScene, "SingletonInScene", engine::Behaviour)
 public:
  static TClass* Ins() {
    if (!_instance.IsStored()) _instance = engine::FindObjectOfType<TClass>();
    return _instance.Get();
  }
  static bool IsExist() { return static_cast<bool>(_instance); }

 protected:
  void Awake() override {
    if (!_instance) _instance = static_cast<TClass*>(this);
  }
  void OnDestroy() override {
    if (_instance.Get() == static_cast<TClass*>(this) || !_instance) _instance.Reset();
  }

 private:
  static inline engine::Ptr<TClass> _instance;
};
