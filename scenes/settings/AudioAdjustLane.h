#pragma once
// Option.AudioAdjustLane: the listening lane of the timing calibration. While
// it plays, a tap sounds on every beat of the calibration clock, shifted by
// the timing offset in force, so the player hears whether the taps sit on the
// music's beat. Idle leaves the music running; turning the lane off stops it.
#include "engine/core/Enum.h"
#include "framework/statemachine/StateMonoBehavior.h"
#include "scenes/settings/AudioAdjustPlayer.h"

namespace Option {

namespace AudioAdjustLaneStates {
TW_ENUM(eState, Idle = 0, Playing = 1, PostPlay = 2)
}

class AudioAdjustLane : public StateMonoBehavior<AudioAdjustLaneStates::eState> {
  TW_TYPE(AudioAdjustLane, StateMonoBehavior<AudioAdjustLaneStates::eState>)
 public:
  using eState = AudioAdjustLaneStates::eState;

  AudioAdjustLane() = default;
  // A copy makes its own clock when it wakes.
  AudioAdjustLane(const AudioAdjustLane& other) : StateMonoBehavior<eState>(other) {}

  AudioAdjustPlayer Player;
  // Position in the beat list of the last beat sounded; -1 before the first.
  int BeatIndex = -1;

  void EnterIdle() {}
  void ExecuteIdle() {}
  void EnterPlaying();
  void ExecutePlaying();
  void ExecutePostPlay();

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace Option
