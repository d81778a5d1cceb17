#pragma once
// The two sounds of slide notes: a loop while a slide is held and a short
// sound when a held slide ends. Owned by the audio manager for the whole run;
// the slide notes drive it.
#include <memory>

#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Reflectable.h"
#include "flow/audio/ISlideSoundPlayer.h"
#include "masterdata/sound/SE_PlayCue.h"

class SlideSoundPlayer : public engine::Reflectable, public ISlideSoundPlayer {
  TW_TYPE(SlideSoundPlayer, engine::Reflectable)
 public:
  static constexpr int HoldCue = static_cast<int>(Tarnwick::SE_Play::Cue::Slide_Hold);
  static constexpr int EndCue = static_cast<int>(Tarnwick::SE_Play::Cue::Slide_End);

  std::unique_ptr<engine::SoundPlayer> HoldPlayer;
  std::unique_ptr<engine::SoundPlayer> EndPlayer;
  std::shared_ptr<engine::CueSheet> Acb;

  // Makes both players on the registered "SE_Play" sheet.
  void Initialize() override;
  // Restarts the hold loop from its beginning.
  void Play() override;
  // Plays the end sound; stops the loop first when no slide is still held.
  void End(bool isHoldStop) override;
  void Stop() override;
  bool IsHoldPlaying() override;
};
