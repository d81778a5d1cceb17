#pragma once
// The form every scene sequence takes: a scene singleton with its own state
// machine that implements the scene contract. IsDone is the state Done of
// its state enumeration; the loading work and the clean-up end at their
// first step unless the scene overrides them.
//
//   namespace TitleSequenceStates { TW_ENUM(eState, Loading, Top, Done) }
//   class TitleSequence : public ExitCodeSequence<TitleSequence, TitleSequenceStates::eState,
//                                                 TitleSequenceExitCodes::eExitCode> { ... };
//   TW_DEFINE_TYPE(TitleSequence, "TitleSequence") { t.Implements<ISequance>(); ... }
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "flow/scene/ISequance.h"
#include "framework/statemachine/SingletonStateInScene.h"

template <class TClass, engine::NamedEnum TState>
class SceneSequence : public SingletonStateInScene<TClass, TState>, public ISequance {
  TW_TYPE_INLINE(SceneSequence, "SceneSequence", SingletonStateInScene<TClass, TState>)
 public:
  engine::Routine OnLoad() override { co_return; }
  engine::Routine OnRelease() override { co_return; }
  float LoadProgress() const override { return 1.0f; }
  bool IsDone() const override { return this->State() == TState::Done; }
  engine::GameObject* gameObject() const override { return engine::Component::gameObject(); }
};

// A scene sequence that finishes with an exit code of its own enumeration.
template <class TClass, engine::NamedEnum TState, engine::NamedEnum TExitCode>
class ExitCodeSequence : public SceneSequence<TClass, TState>, public ISequanceExit {
  TW_TYPE_INLINE(ExitCodeSequence, "ExitCodeSequence", SceneSequence<TClass, TState>)
 public:
  using eExitCode = TExitCode;
  // Set by the scene before it reports IsDone.
  TExitCode ExitCode = static_cast<TExitCode>(0);
  int ExitCodeValue() const override { return static_cast<int>(ExitCode); }
};
