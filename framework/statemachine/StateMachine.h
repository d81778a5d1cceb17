#pragma once
// The enum-keyed state machine that drives every sequence, dialog, manager
// and actor. States are registered plain (an execute action run once a frame)
// or as routines (stepped once a frame by the machine's runner).
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/statemachine/StateMachineCoroutine.h"

template <engine::NamedEnum T>
class StateMachine {
 public:
  using UpdateCoroutine = std::function<engine::Routine()>;

  class StateInfo {
   public:
    // Plain form: absent actions do nothing.
    StateInfo(engine::Action enter, engine::Action execute, engine::Action exit)
        : OnExecute(execute ? std::move(execute) : engine::Action([] {})) {
      OnEnter += std::move(enter);
      OnExit += std::move(exit);
    }
    // Routine form: no execute action; the factory makes the state's routine.
    StateInfo(engine::Action enter, UpdateCoroutine coroutine, engine::Action exit) : Coroutine(std::move(coroutine)) {
      OnEnter += std::move(enter);
      OnExit += std::move(exit);
    }

    engine::Event<> OnEnter;   // a chain, run in the order added
    engine::Action OnExecute;  // absent in routine states
    engine::Event<> OnExit;
    UpdateCoroutine Coroutine;  // absent in plain states
  };

  StateMachine() = default;
  virtual ~StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  T State() const { return state_; }
  T BeforeState() const { return beforeState_; }
  float DeltaTime = 0;       // time in the current state, from the scaled frame time
  int StateStartFrame = 0;   // frame counter at the last transition
  int FrameCount() const { return engine::Time::FrameCount() - StateStartFrame; }
  const std::map<T, StateInfo>& StateTable() const { return stateTable_; }
  std::map<T, StateInfo>& StateTable() { return stateTable_; }

  void Register(T key, engine::Action enter = {}, engine::Action update = {}, engine::Action exit = {}) {
    Add(key, StateInfo(std::move(enter), std::move(update), std::move(exit)));
  }
  void RegisterCoroutine(T key, UpdateCoroutine coroutine, engine::Action enter = {}, engine::Action exit = {}) {
    Add(key, StateInfo(std::move(enter), std::move(coroutine), std::move(exit)));
  }

  // Enters the current state (value 0 on a fresh machine).
  void Initialize() {
    StateInfo& info = Lookup(state_);
    info.OnEnter.Invoke();
    if (info.Coroutine) runner_.Start(info.Coroutine());
    if (info.OnExecute) info.OnExecute();
  }

  // The per-frame step: time, the execute action, one step of the runner.
  void Update() {
    DeltaTime += engine::Time::DeltaTime();
    StateInfo& info = Lookup(state_);
    if (info.OnExecute) info.OnExecute();
    runner_.Update();
  }

  virtual void GoNext(T next) {
    beforeState_ = state_;
    state_ = next;
    runner_.Stop();
    Lookup(beforeState_).OnExit.Invoke();
    StateInfo& info = Lookup(next);
    info.OnEnter.Invoke();
    if (info.OnExecute) info.OnExecute();
    if (info.Coroutine) runner_.Start(info.Coroutine());
    DeltaTime = 0;
    StateStartFrame = engine::Time::FrameCount();
  }

  virtual std::string ToString() const {
    return engine::EnumTypeName<T>() + " : " + engine::EnumName(state_);
  }

 protected:
  void SetState(T s) { state_ = s; }
  void SetBeforeState(T s) { beforeState_ = s; }

 private:
  void Add(T key, StateInfo info) {
    if (stateTable_.count(key))
      throw engine::ArgumentException("An item with the same key has already been added. Key: " +
                                      engine::EnumName(key));
    stateTable_.emplace(key, std::move(info));
  }
  StateInfo& Lookup(T key) {
    auto it = stateTable_.find(key);
    if (it == stateTable_.end())
      throw engine::KeyNotFoundException("The given key '" + engine::EnumName(key) +
                                         "' was not present in the dictionary.");
    return it->second;
  }

  T state_ = static_cast<T>(0);
  T beforeState_ = static_cast<T>(0);
  std::map<T, StateInfo> stateTable_;
  StateMachineCoroutine runner_;
};
