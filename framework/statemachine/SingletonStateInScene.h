/*
 * Joins the in-scene instance record to the state machine behaviour of the base class. Unlike the
 * persistent variant, a second object is not destroyed here; it merely does not become the
 * instance.
 */
#pragma once
// An in-scene singleton that owns a state machine (every scene sequence).
#include "framework/statemachine/SceneInstance.h"
#include "framework/statemachine/StateMonoBehavior.h"

template <class TClass, engine::NamedEnum TState>
class SingletonStateInScene : public StateMonoBehavior<TState> {
  TW_TYPE_INLINE(SingletonStateInScene, "SingletonStateInScene", StateMonoBehavior<TState>)
 public:
  static TClass* Ins() { return SceneInstance<TClass>::Get(); }
  static bool IsExist() { return SceneInstance<TClass>::IsExist(); }

 protected:
  void Awake() override {
    // Runs before the claim, so the base's Awake cannot count on this object being recorded yet.
    StateMonoBehavior<TState>::Awake();
    SceneInstance<TClass>::Claim(static_cast<TClass*>(this));
  }
  void OnDestroy() override { SceneInstance<TClass>::Release(static_cast<TClass*>(this)); }
};
