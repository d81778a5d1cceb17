#pragma once
// An in-scene singleton that owns a state machine (every scene sequence).
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "framework/statemachine/StateMonoBehavior.h"

template <class TClass, engine::NamedEnum TState>
class SingletonStateInScene : public StateMonoBehavior<TState> {
  TW_TYPE_INLINE(SingletonStateInScene, "SingletonStateInScene", StateMonoBehavior<TState>)
 public:
  static TClass* Ins() {
    if (!_instance.IsStored()) _instance = engine::FindObjectOfType<TClass>();
    return _instance.Get();
  }
  static bool IsExist() { return static_cast<bool>(_instance); }

 protected:
  void Awake() override {
    StateMonoBehavior<TState>::Awake();
    if (!_instance) _instance = static_cast<TClass*>(this);
  }
  void OnDestroy() override {
    if (_instance.Get() == static_cast<TClass*>(this) || !_instance) _instance.Reset();
  }

 private:
  static inline engine::Ptr<TClass> _instance;
};
