#pragma once
// PlaySequence: the play scene's sequence. It loads the play (directly
// opened, it asks the loading manager for its own scene with the play
// loader), prepares the clock on the loaded chart and hands the skill table
// and auto-play flag over from the scene hand-over. A play whose chart or
// song did not load shows a message and goes back to song select, saving
// nothing. The start effect, the play itself and its end join it with the
// play scene.
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "flow/scene/SceneExitCodes.h"
#include "flow/scene/SceneSequence.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "play/clock/ScorePlayer.h"

class PlayLoader;

namespace PlaySequenceStates {
TW_ENUM(eState, Loading = 0, StartEffect = 1, Play = 2, Pause = 3, Resume = 4, EndEffect = 5, Done = 6)
}

class PlaySequence : public ExitCodeSequence<PlaySequence, PlaySequenceStates::eState,
                                             PlaySequenceExitCodes::eExitCode> {
  TW_TYPE(PlaySequence,
          ExitCodeSequence<PlaySequence, PlaySequenceStates::eState, PlaySequenceExitCodes::eExitCode>)
 public:
  using eState = PlaySequenceStates::eState;

  // The message of a play that could not be loaded.
  static constexpr const char* LoadErrorText = "楽曲データの読み込みに失敗しました。\n選曲画面に戻ります。";

  PlaySequence();
  // A copy has a clock of its own.
  PlaySequence(const PlaySequence& other);

  std::shared_ptr<::ScorePlayer> ScorePlayer;
  bool IsAuto = false;
  bool IsFirstInitialized = false;
  ID::SongID SongID = ID::SongID::Invalid;
  ID::DifficultID DifficultID = ID::DifficultID::Invalid;

  bool IsLoading() const { return State() == eState::Loading; }
  // The play scene's loader.
  static PlayLoader* resource();

  // Run by the loading manager once the scene is active and its loader has run.
  engine::Routine OnLoad() override;
  float LoadProgress() const override { return _loadProgress; }

  engine::Routine ExecuteLoading();
  void ExecuteStartEffect() {}
  void ExecuteDone();

 private:
  void AddProgress(float value);
  // Back to song select with a message; nothing of the play is kept.
  engine::Routine AbortToSongSelect();

  float _loadProgress = 0;
};
