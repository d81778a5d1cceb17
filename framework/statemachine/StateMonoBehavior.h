#pragma once
// The scene-object behaviour that owns a state machine built from its own
// Enter/Execute/Exit methods: entered at creation, stepped every frame.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"
#include "framework/statemachine/StateMachine.h"
#include "framework/statemachine/StateMachineExtensions.h"

template <engine::NamedEnum T>
class StateMonoBehavior : public engine::Behaviour {
  TW_TYPE_INLINE(StateMonoBehavior, "StateMonoBehavior", engine::Behaviour)
 public:
  StateMonoBehavior() = default;
  // A copy is a fresh object: its machine is built when it wakes.
  StateMonoBehavior(const StateMonoBehavior& other) : engine::Behaviour(other) {}

  float StateTimer() const { return _stateMachine ? _stateMachine->DeltaTime : 0.0f; }
  int StateFrame() const { return _stateMachine ? _stateMachine->FrameCount() : 0; }
  T State() const { return _stateMachine ? _stateMachine->State() : static_cast<T>(0); }
  T PrevState() const { return _stateMachine ? _stateMachine->BeforeState() : static_cast<T>(0); }

  // Transition; errors raised during it are logged, never passed on.
  virtual void GoNext(T state, bool blockSameState = false) {
    if (blockSameState && state == State()) return;
    try {
      if (!_stateMachine) throw engine::NullReferenceException();
      _stateMachine->GoNext(state);
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }

  // Chains enter onto every registered state's enter action.
  void AddEnter(engine::Action enter, bool doImmediate = true) {
    for (auto& [key, info] : _stateMachine->StateTable()) info.OnEnter += enter;
    if (doImmediate && enter) enter();
  }
  void AddEnter(T key, engine::Action enter) { _stateMachine->Info(key).OnEnter += std::move(enter); }
  void RemoveEnter(const engine::Action& enter) {
    for (auto& [key, info] : _stateMachine->StateTable()) info.OnEnter -= enter;
  }
  void RemoveEnter(T key, const engine::Action& enter) { _stateMachine->Info(key).OnEnter -= enter; }

  // True only in the frame in which the state timer passes time.
  bool IsElap(float time) const {
    float t = StateTimer();
    return time <= t && t - engine::Time::DeltaTime() < time;
  }
  bool IsBw(float min, float max) const { return min <= StateTimer() && StateTimer() < max; }
  float RatioBw(float min, float max) const { return (StateTimer() - min) / (max - min); }

  std::string ToString() const {
    return engine::EnumName(State()) + " : " + (gameObject() ? gameObject()->Name() : std::string("null")) + " (" +
           GetTypeInfo().FullName() + ")";
  }

  StateMachine<T>* Machine() const { return _stateMachine.get(); }

 protected:
  // Creation hook: build and bind the machine, enter state 0.
  void Awake() override {
    _stateMachine = std::make_unique<StateMachine<T>>();
    StateMachineExtensions::AutoRegister(*_stateMachine, *this);
    _stateMachine->Initialize();
  }
  // First-frame hook: creation, if it has not happened yet.
  void Start() override {
    if (!_stateMachine) Awake();
  }
  // Per-frame hook.
  void Update() override {
    if (_stateMachine) _stateMachine->Update();
  }

  std::unique_ptr<StateMachine<T>> _stateMachine;
};
