#pragma once
// The root scene's sequence: brings the game from nothing to the point where
// the title can be shown (master data, the save-file manager, audio, the
// player's save data, the default transition, the launch event, the rating).
#include "engine/core/Routine.h"
#include "flow/scene/SceneSequence.h"

namespace RootSequenceStates {
TW_ENUM(eState, FirstInitialize, InquiryUserData, Loading, Done)
}

class RootSequence : public SceneSequence<RootSequence, RootSequenceStates::eState> {
  TW_TYPE(RootSequence, SceneSequence<RootSequence, RootSequenceStates::eState>)
 public:
  using eState = RootSequenceStates::eState;

  // The path under the packed resources of the save-file manager's template.
  static constexpr const char* SaveFileManagerPath = "Sequences/SaveFileManager";

  // A kept copy of the save-file library's manager template.
  static void LoadSaveFileManager();
  // The swipe transition's template into the asset cache.
  static engine::Routine LoadSequenceManagers();
  // Transition template, launch event, rating; then Done.
  engine::Routine Load();

  engine::Routine ExecuteFirstInitialize();
  engine::Routine ExecuteInquiryUserData();
  engine::Routine ExecuteLoading();
  void ExecuteDone();

 protected:
  void Awake() override;
};

namespace LogoScene {

namespace LogoSequenceStates {
TW_ENUM(eState, Display, Done)
}

// The logo scene's sequence: done one second after it shows.
class LogoSequence : public SceneSequence<LogoSequence, LogoSequenceStates::eState> {
  TW_TYPE(LogoSequence, SceneSequence<LogoSequence, LogoSequenceStates::eState>)
 public:
  using eState = LogoSequenceStates::eState;
  void ExecuteDisplay();
  void ExecuteDone();
};

}  // namespace LogoScene
