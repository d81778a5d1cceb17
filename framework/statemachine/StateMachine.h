#pragma once
// The enum-keyed state machine that drives every sequence, dialog, manager
// and actor. States are registered plain (an execute action run once a frame)
// or as routines (stepped once a frame by the machine's runner). The work is
// StateMachineCore's; this names its values by the enum.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "framework/statemachine/StateMachineCore.h"

template <engine::NamedEnum T>
class StateMachine : public StateMachineCore {
 public:
  StateMachine() : StateMachineCore(engine::EnumTableOf<T>()) {}

  T State() const { return static_cast<T>(state_); }
  T BeforeState() const { return static_cast<T>(beforeState_); }

  void Register(T key, engine::Action enter = {}, engine::Action update = {}, engine::Action exit = {}) {
    AddState(Value(key), StateInfo(std::move(enter), std::move(update), std::move(exit)));
  }
  void RegisterCoroutine(T key, UpdateCoroutine coroutine, engine::Action enter = {}, engine::Action exit = {}) {
    AddState(Value(key), StateInfo(std::move(enter), std::move(coroutine), std::move(exit)));
  }

  virtual void GoNext(T next) { Transition(Value(next)); }
  virtual std::string ToString() const { return Describe(); }

  // The state's entry; throws KeyNotFoundException for one not registered.
  StateInfo& Info(T key) { return LookupState(Value(key)); }

 protected:
  void SetState(T s) { state_ = Value(s); }
  void SetBeforeState(T s) { beforeState_ = Value(s); }

 private:
  static std::int32_t Value(T key) { return static_cast<std::int32_t>(key); }
};
