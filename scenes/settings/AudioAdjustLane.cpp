/*
 * Sounds a tap for each entry of the player's beat list as the clock reaches it. Entering Playing
 * restarts the music and the beat position together, and each frame then updates the clock before
 * it tests the next beat.
 */
#include "scenes/settings/AudioAdjustLane.h"

#include "engine/audio/SoundPlayer.h"
#include "flow/audio/SE_Play.h"
#include "save/config/ConfigData.h"

namespace Option {

TW_DEFINE_TYPE(AudioAdjustLane, "Option.AudioAdjustLane") {
  TW_METHOD(EnterIdle);
  TW_METHOD(ExecuteIdle);
  TW_METHOD(EnterPlaying);
  TW_METHOD(ExecutePlaying);
  TW_METHOD(ExecutePostPlay);
}

void AudioAdjustLane::Awake() {
  StateMonoBehavior<eState>::Awake();
  Player.Initialize();
}

void AudioAdjustLane::EnterPlaying() {
  Player.Play();
  BeatIndex = -1;
}

void AudioAdjustLane::ExecutePlaying() {
  Player.UpdateSeconds();
  const float s = Player.Second;
  const int next = BeatIndex + 1;
  if (next >= 0 && next < static_cast<int>(Player.BeatList.size())) {
    const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
    const float offset = config ? config->Game.AudioAdjustSecond() : 0.0f;
    // A positive offset sounds the tap early: with a beat at 0.531 s and an offset of 0.1 s, it
    // plays once the clock reaches 0.431 s.
    const float beat = Player.BeatList[static_cast<size_t>(next)];
    // At most one beat a frame; the accents fall on every other beat from the third.
    if (s >= beat - offset && s < Player.EndSecond) {
      // BeatIndex still names the previous beat here. The first beat sees -1, and -1 % 2 is -1, so
      // it gets 0.6; the third sees 1 and gets 1.0.
      SE_Play::Play(SE_Play::Cue::Tap_Just, BeatIndex % 2 == 1 ? 1.0f : 0.6f);
      ++BeatIndex;
    }
  }
  if (!Player.BeatList.empty() && Player.Second < Player.BeatList.front()) BeatIndex = -1;
}

void AudioAdjustLane::ExecutePostPlay() { Player.Stop(); }

void AudioAdjustLane::OnDisable() {
  StateMonoBehavior<eState>::OnDisable();
  GoNext(eState::Idle);
  Player.Stop();
}

void AudioAdjustLane::OnDestroy() {
  StateMonoBehavior<eState>::OnDestroy();
  Player.Source.reset();
}

void AudioAdjustLane::OnApplicationPause(bool paused) {
  StateMonoBehavior<eState>::OnApplicationPause(paused);
  if (paused) Player.Pause();
  else Player.Resume();
}

}  // namespace Option
