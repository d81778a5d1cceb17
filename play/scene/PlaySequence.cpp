#include "play/scene/PlaySequence.h"

#include "engine/core/TypeInfo.h"
TW_DEFINE_TYPE(PlaySequence, "PlaySequence") {
  TW_FIELD(IsAuto);
  TW_METHOD(ExecuteLoading);
}

PlaySequence::PlaySequence() : ScorePlayer(std::make_shared<::ScorePlayer>()) {}

PlaySequence::PlaySequence(const PlaySequence& other)
    : SingletonStateInScene<PlaySequence, PlaySequenceStates::eState>(other),
      IsAuto(other.IsAuto),
      ScorePlayer(std::make_shared<::ScorePlayer>()) {}
