#pragma once
// A persistent singleton: created on first use by Ins, kept across scene loads.
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/PersistentInstance.h"

template <class TClass>
class SingletonDontDestroy : public engine::Behaviour {
  TW_TYPE_INLINE(SingletonDontDestroy, "SingletonDontDestroy", engine::Behaviour)
 public:
  static TClass* Ins() { return PersistentInstance<TClass>::Get(); }
  static bool IsExist() { return PersistentInstance<TClass>::IsExist(); }

  // Called once on an instance that Ins has just made.
  virtual void OnCreateInstance() {}

 protected:
  void Awake() override { PersistentInstance<TClass>::Claim(static_cast<TClass*>(this)); }
  void OnDestroy() override { PersistentInstance<TClass>::Release(static_cast<TClass*>(this)); }
};
