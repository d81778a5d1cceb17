#include "play/scene/PlaySequence.h"

#include "engine/core/TypeInfo.h"

// Under a name of its own while the play scene's sequence is still to come.
TW_DEFINE_TYPE(PlaySequence, "Play.PlaySequence") {
  TW_FIELD(IsAuto);
  TW_METHOD(ExecuteLoading);
}

PlaySequence::PlaySequence() : ScorePlayer(std::make_shared<::ScorePlayer>()) {}

PlaySequence::PlaySequence(const PlaySequence& other)
    : SingletonStateInScene<PlaySequence, PlaySequenceStates::eState>(other),
      IsAuto(other.IsAuto),
      ScorePlayer(std::make_shared<::ScorePlayer>()) {}
