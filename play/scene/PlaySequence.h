#pragma once
// PlaySequence: the play scene's sequence, as far as the note field reads it
// (its auto-play flag and its clock). The scene's own states join it with
// the play scene.
#include <memory>

#include "engine/core/Enum.h"
#include "framework/statemachine/SingletonStateInScene.h"
#include "play/clock/ScorePlayer.h"

namespace PlaySequenceStates {
TW_ENUM(eState, Loading = 0)
}

class PlaySequence : public SingletonStateInScene<PlaySequence, PlaySequenceStates::eState> {
  TW_TYPE(PlaySequence, SingletonStateInScene<PlaySequence, PlaySequenceStates::eState>)
 public:
  using eState = PlaySequenceStates::eState;

  PlaySequence();
  // A copy has a clock of its own.
  PlaySequence(const PlaySequence& other);

  bool IsAuto = false;
  std::shared_ptr<::ScorePlayer> ScorePlayer;

  void ExecuteLoading() {}
};
