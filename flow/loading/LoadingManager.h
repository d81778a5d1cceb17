#pragma once
// One scene change as a fixed pipeline: load the new scene held before
// activation, let the transition cover the screen, release the old scene,
// activate the new one, run its loader's three steps and its sequence's own
// loading, and uncover. Progress runs over five factors; Log keeps one line
// per finished state for the loading overlay.
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/SceneLoadOperation.h"
#include "engine/core/Routine.h"
#include "flow/core/InterfacePtr.h"
#include "flow/loading/ResourceLoaderImpl.h"
#include "flow/scene/ISceneTransition.h"
#include "flow/scene/ISequance.h"
#include "framework/statemachine/SingletonStateDontDestory.h"
#include "masterdata/ids/SceneID.h"

namespace LoadingManagerStates {
TW_ENUM(eState, Idle, SceneLoad, TransitionClose, BeforeSceneRelease, AASLoad, ResourcesLoad, AfterTask, AASRelease,
        SceneInitialize, TransitionOpen, Done)
}

class LoadingManager : public SingletonStateDontDestory<LoadingManager, LoadingManagerStates::eState> {
  TW_TYPE(LoadingManager, SingletonStateDontDestory<LoadingManager, LoadingManagerStates::eState>)
 public:
  using eState = LoadingManagerStates::eState;

  std::optional<std::string> SceneName;
  std::optional<std::string> BeforeSceneName;
  ID::SceneID SceneID = ID::SceneID::Invalid;
  ID::SceneID BeforeSceneID = ID::SceneID::Invalid;
  InterfacePtr<ISceneTransition> Transition;
  std::shared_ptr<engine::SceneLoadOperation> SceneLoadAsync;
  ResourceLoaderImpl* Resource = nullptr;
  float CurrentProgress = 0;
  int FactorIndex = 0;
  std::string Log;
  std::string CurrentFactorStatus;

  static constexpr int LoadFactorCount = 5;
  bool IsDone() const { return State() == eState::Done; }
  bool IsExecute() const { return State() != eState::Idle && State() != eState::Done; }
  bool IsIdle() const { return !IsExecute() && !IsDone(); }
  bool IsBeforeSceneReleased() const { return State() > eState::TransitionClose; }
  bool IsNextSceneAvailable() const { return State() > eState::AASRelease; }
  float TotalProgress() const;

  // Starts a scene change. A request while one runs is logged and refused
  // (false): restarting would leave the first scene load held and block every
  // later one; the refused request's transition is destroyed.
  bool Load(const std::string& sceneName, ISceneTransition* transition, ResourceLoaderImpl* loader);
  // Load, then waits until the manager is done (the running change, when refused).
  engine::Routine LoadAndWait(std::string sceneName, ISceneTransition* transition, ResourceLoaderImpl* loader);

  // The sequence of a loaded scene: per root object in order, its own
  // sequence, else the first among its children. None when the scene is not
  // loaded or holds none.
  static ISequance* FindSequence(const std::optional<std::string>& sceneName);

  // Logs the state being left, then changes state (never blocked on the same state).
  void GoNext(eState next, bool blockSameState = false) override;

  engine::Routine ExecuteIdle();
  engine::Routine ExecuteSceneLoad();
  engine::Routine ExecuteTransitionClose();
  engine::Routine ExecuteBeforeSceneRelease();
  engine::Routine ExecuteAASLoad();
  engine::Routine ExecuteResourcesLoad();
  engine::Routine ExecuteAfterTask();
  engine::Routine ExecuteAASRelease();
  engine::Routine ExecuteSceneInitialize();
  engine::Routine ExecuteTransitionOpen();
  engine::Routine ExecuteDone();

 private:
  // "{state} {progress:F1}%".
  void SetProgressStatus();
};
