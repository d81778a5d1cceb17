/*
 * Joins the persistent instance record to a state machine that is built on waking. Only the object
 * that wins the claim gets a machine.
 */
#pragma once
// A persistent singleton that owns a state machine (sequence and loading managers).
#include "framework/statemachine/PersistentInstance.h"
#include "framework/statemachine/StateMonoBehavior.h"

template <class TClass, engine::NamedEnum TState>
class SingletonStateDontDestory : public StateMonoBehavior<TState> {
  TW_TYPE_INLINE(SingletonStateDontDestory, "SingletonStateDontDestory", StateMonoBehavior<TState>)
 public:
  static TClass* Ins() { return PersistentInstance<TClass>::Get(); }
  static bool ExistInstance() { return PersistentInstance<TClass>::IsExist(); }

  virtual void OnCreateInstance() {}

 protected:
  void Awake() override {
    // A rejected duplicate stops here, before its states are registered or any enter action runs.
    if (!PersistentInstance<TClass>::Claim(static_cast<TClass*>(this))) return;
    this->_stateMachine = std::make_unique<StateMachine<TState>>();
    StateMachineExtensions::AutoRegister(*this->_stateMachine, *this);
    // Must follow registration: it looks up state 0 and throws when that is absent.
    this->_stateMachine->Initialize();
  }
  void OnDestroy() override { PersistentInstance<TClass>::Release(static_cast<TClass*>(this)); }
};
