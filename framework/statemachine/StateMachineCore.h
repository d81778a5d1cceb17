#pragma once
// What a state machine does whatever its enum: the table of states by value,
// the transition and the routine runner. StateMachine<T> only names the
// values; keeping the work here compiles it once instead of once per enum in
// every file that holds a machine.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/StateMachineCoroutine.h"

class StateMachineExtensions;

class StateMachineCore {
 public:
  using UpdateCoroutine = std::function<engine::Routine()>;

  class StateInfo {
   public:
    // Plain form: absent actions do nothing.
    StateInfo(engine::Action enter, engine::Action execute, engine::Action exit);
    // Routine form: no execute action; the factory makes the state's routine.
    StateInfo(engine::Action enter, UpdateCoroutine coroutine, engine::Action exit);

    engine::Event<> OnEnter;   // a chain, run in the order added
    engine::Action OnExecute;  // absent in routine states
    engine::Event<> OnExit;
    UpdateCoroutine Coroutine;  // absent in plain states
  };

  virtual ~StateMachineCore();
  StateMachineCore(const StateMachineCore&) = delete;
  StateMachineCore& operator=(const StateMachineCore&) = delete;

  float DeltaTime = 0;       // time in the current state, from the scaled frame time
  int StateStartFrame = 0;   // frame counter at the last transition
  int FrameCount() const;
  // By the states' values.
  const std::map<std::int32_t, StateInfo>& StateTable() const { return stateTable_; }
  std::map<std::int32_t, StateInfo>& StateTable() { return stateTable_; }

  // Enters the current state (value 0 on a fresh machine).
  void Initialize();
  // The per-frame step: time, the execute action, one step of the runner.
  void Update();

 protected:
  explicit StateMachineCore(const engine::EnumTable& states) : states_(states) {}

  void AddState(std::int32_t key, StateInfo info);
  StateInfo& LookupState(std::int32_t key);
  void Transition(std::int32_t next);
  // "eState : Idle".
  std::string Describe() const;

  std::int32_t state_ = 0;
  std::int32_t beforeState_ = 0;

 private:
  friend class StateMachineExtensions;
  // The value's name; the number when it has none.
  std::string NameOf(std::int32_t value) const;

  const engine::EnumTable& states_;
  std::map<std::int32_t, StateInfo> stateTable_;
  StateMachineCoroutine runner_;
};
