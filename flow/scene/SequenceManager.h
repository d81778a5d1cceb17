#pragma once
// The spine of the flow: one state per scene. Each state waits until its
// scene's sequence is done, reads its exit code and asks the loading manager
// for the next scene by the scene graph, with the default transition and the
// next scene's loader. Scenes never load one another.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "flow/scene/ISceneTransition.h"
#include "flow/scene/ISequance.h"
#include "framework/statemachine/SingletonStateDontDestory.h"

class ResourceLoaderImpl;

namespace SequenceManagerStates {
TW_ENUM(eState, Root, Logo, Title, Home, SongSelect, Play, Result, Map, Shop, Invalid)
}

class SequenceManager : public SingletonStateDontDestory<SequenceManager, SequenceManagerStates::eState> {
  TW_TYPE(SequenceManager, SingletonStateDontDestory<SequenceManager, SequenceManagerStates::eState>)
 public:
  using eState = SequenceManagerStates::eState;

  // "{0:D2}_{1}": "00_Root" ... "08_Shop".
  static std::string GetSceneName(eState state);
  // The registered name of each scene's sequence class ("TitleSequence",
  // "HomeScene.HomeSequence" ...); empty for Invalid.
  static const char* GetSequenceTypeName(eState state);
  // The sequence of scene id 0..8 in the loaded scenes (cached); none otherwise.
  static ISequance* GetSequence(int id);
  ISequance* CurrentSequence() const { return GetSequence(static_cast<int>(State())); }
  static const engine::TypeInfo* GetSequenceType(int id);

  // The loader of Title..Shop; none for Root, Logo and Invalid. The play
  // scene's loader belongs to the play layer, which installs it here.
  static ResourceLoaderImpl* GetLoaderInstance(eState state);
  static void SetLoaderInstance(eState state, std::function<ResourceLoaderImpl*()> loader);

  // What follows a scene that finished with exitCode; none for a code the
  // scene graph has no branch for.
  static std::optional<eState> NextState(eState current, int exitCode);

  // Ends at once without a current sequence, else when it reports IsDone.
  engine::Routine WaitCurrentSequence();
  // The flow's scene change: the loading manager loads the state's scene with
  // a new default transition and its loader; then, when allowState, the
  // input filter goes off and the manager enters the state.
  engine::Routine LoadAndWait(eState state, bool allowState);
  // With an explicit loader and transition (a new default one when none).
  static engine::Routine LoadAndWait(eState state, ResourceLoaderImpl* loader, ISceneTransition* transition,
                                     bool allowScene);
  // Straight through the runtime's scene load: no loading manager, transition or loader.
  engine::Routine LoadAndWaitLegacy(eState state, bool allowState);
  void LoadLegacy(eState state, bool allowState);

  engine::Routine ExecuteRoot();
  engine::Routine ExecuteLogo();
  engine::Routine ExecuteTitle();
  engine::Routine ExecuteHome();
  engine::Routine ExecuteSongSelect();
  engine::Routine ExecutePlay();
  engine::Routine ExecuteResult();
  engine::Routine ExecuteMap();
  engine::Routine ExecuteShop();
  engine::Routine ExecuteInvalid();

 private:
  // Wait for the scene's sequence, wait until it is done, go on by its exit code.
  engine::Routine SceneRoutine(eState state);
  void Enter(eState state);
};
