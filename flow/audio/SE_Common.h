#pragma once
// Plays the button feedback of the sheet "SE/SE_Common.acb": positive on a
// confirm, negative on a cancel or back, invalid on a refused action.
#include "flow/audio/SoundFacade.h"
#include "masterdata/sound/SE_CommonCue.h"

class SE_Common : public SoundFacade<Tarnwick::SE_Common::Cue, &SoundManager::SE_Common> {
 public:
  static engine::Playback PlayPositive() { return Play(Cue::Button_Decision); }
  static engine::Playback PlayNegative() { return Play(Cue::Button_Cancel); }
  static engine::Playback PlayInvalid() { return Play(Cue::Button_Invalid); }
  static engine::Playback PlayParamChange() { return Play(Cue::Button_Param); }
};
