#pragma once
// The form of the sound-effect facades: one static call plays a cue of a
// fixed sheet through the audio manager's player of that sheet.
#include "engine/audio/Playback.h"
#include "engine/audio/SoundPlayer.h"
#include "flow/audio/SoundManager.h"

template <class TCue, SoundManager::Player<TCue> SoundManager::*Member>
class SoundFacade {
 public:
  using Cue = TCue;

  static SoundManager::Player<TCue>* Player() {
    SoundManager* manager = SoundManager::Ins();
    return manager ? &(manager->*Member) : nullptr;
  }
  // For callers that set parameters such as pan.
  static engine::SoundPlayer* Instance() {
    SoundManager::Player<TCue>* player = Player();
    return player ? player->Instance.get() : nullptr;
  }
  static engine::Playback Play(TCue cue) {
    SoundManager::Player<TCue>* player = Player();
    return player ? player->Play(cue) : engine::Playback();
  }
  // At the given volume for this start only.
  static engine::Playback Play(TCue cue, float volume) {
    SoundManager::Player<TCue>* player = Player();
    return player ? player->Play(cue, volume) : engine::Playback();
  }
};
