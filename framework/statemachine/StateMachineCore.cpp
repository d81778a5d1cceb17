/*
 * Runs the current state's actions and routine each frame and switches between states held in a
 * map. States must be added before Initialize enters the first one; after that Update does the
 * frame work and Transition replaces the state and its routine.
 */
#include "framework/statemachine/StateMachineCore.h"

#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Time.h"

// An empty execute becomes a no-op, so a set OnExecute marks the plain form.
StateMachineCore::StateInfo::StateInfo(engine::Action enter, engine::Action execute, engine::Action exit)
    : OnExecute(execute ? std::move(execute) : engine::Action([] {})) {
  OnEnter += std::move(enter);
  OnExit += std::move(exit);
}

StateMachineCore::StateInfo::StateInfo(engine::Action enter, UpdateCoroutine coroutine, engine::Action exit)
    : Coroutine(std::move(coroutine)) {
  OnEnter += std::move(enter);
  OnExit += std::move(exit);
}

StateMachineCore::~StateMachineCore() = default;

// A transition at frame 120 makes this 5 at frame 125.
int StateMachineCore::FrameCount() const { return engine::Time::FrameCount() - StateStartFrame; }

void StateMachineCore::Initialize() {
  StateInfo& info = LookupState(state_);
  info.OnEnter.Invoke();
  if (info.Coroutine) runner_.Start(info.Coroutine());
  if (info.OnExecute) info.OnExecute();
}

void StateMachineCore::Update() {
  DeltaTime += engine::Time::DeltaTime();
  StateInfo& info = LookupState(state_);
  if (info.OnExecute) info.OnExecute();
  // If the execute action has just changed state, this already steps the new state's routine.
  runner_.Update();
}

void StateMachineCore::Transition(std::int32_t next) {
  // Both values change before any hook runs, so the exit actions already see the new state as
  // current and their own as the previous one.
  beforeState_ = state_;
  state_ = next;
  runner_.Stop();
  LookupState(beforeState_).OnExit.Invoke();
  StateInfo& info = LookupState(next);
  info.OnEnter.Invoke();
  if (info.OnExecute) info.OnExecute();
  if (info.Coroutine) runner_.Start(info.Coroutine());
  // Reset last, so the enter actions and the first execute still read the time spent in the old
  // state.
  DeltaTime = 0;
  StateStartFrame = engine::Time::FrameCount();
}

std::string StateMachineCore::Describe() const { return states_.TypeName() + " : " + NameOf(state_); }

void StateMachineCore::AddState(std::int32_t key, StateInfo info) {
  // Checked by hand because emplace would silently keep the old entry.
  if (stateTable_.count(key))
    throw engine::ArgumentException("An item with the same key has already been added. Key: " + NameOf(key));
  stateTable_.emplace(key, std::move(info));
}

StateMachineCore::StateInfo& StateMachineCore::LookupState(std::int32_t key) {
  auto it = stateTable_.find(key);
  if (it == stateTable_.end())
    throw engine::KeyNotFoundException("The given key '" + NameOf(key) + "' was not present in the dictionary.");
  return it->second;
}

std::string StateMachineCore::NameOf(std::int32_t value) const {
  if (const std::string* name = states_.NameOf(value)) return *name;
  return std::to_string(value);
}
