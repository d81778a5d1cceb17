/*
 * Drives two sound players that share one cue sheet, a loop that is restarted or stopped and a
 * separate end sound. Initialize has to run first; until then the other calls do nothing and
 * IsHoldPlaying gives false.
 */
#include "play/SlideSoundPlayer.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/TypeInfo.h"

void SlideSoundPlayer::Initialize() {
  HoldPlayer = std::make_unique<engine::SoundPlayer>();
  EndPlayer = std::make_unique<engine::SoundPlayer>();
  engine::SoundSystem* system = engine::SoundSystem::Find();
  // Without a sound system the sheet is null, and both players are still made.
  Acb = system ? system->GetCueSheet("SE_Play") : nullptr;
  HoldPlayer->SetCue(Acb, HoldCue);
  EndPlayer->SetCue(Acb, EndCue);
}

void SlideSoundPlayer::Play() {
  if (!HoldPlayer) return;
  HoldPlayer->Stop();
  HoldPlayer->Start();
}

void SlideSoundPlayer::End(bool isHoldStop) {
  // Initialize makes both players together, so this test stands for HoldPlayer as well.
  if (!EndPlayer) return;
  if (isHoldStop) HoldPlayer->Stop();
  EndPlayer->Start();
}

void SlideSoundPlayer::Stop() {
  if (HoldPlayer) HoldPlayer->Stop();
}

bool SlideSoundPlayer::IsHoldPlaying() {
  return HoldPlayer && HoldPlayer->GetStatus() == engine::PlaybackStatus::Playing;
}

TW_DEFINE_TYPE(SlideSoundPlayer, "SlideSoundPlayer") {}
