/*
 * Reads player status, converts time units and stops a player through a silent cue; only the last
 * needs the audio manager, whose SystemAcb is empty until its Initialize has run.
 */
#include "flow/audio/SoundExtensions.h"

#include "flow/audio/SoundManager.h"
#include "masterdata/sound/SE_SystemCue.h"

bool SoundExtensions::IsPlaying(engine::SoundPlayer& player) {
  engine::PlaybackStatus s = player.GetStatus();
  // Preparing counts too, so BGMPlayer::Resume does not restart music that was started but is not
  // yet sounding.
  return s == engine::PlaybackStatus::Playing || s == engine::PlaybackStatus::Preparing;
}

// The fraction is cut, not rounded: 1.2345 s gives 1234.
std::int64_t SoundExtensions::SecToMSec(float second) { return static_cast<std::int64_t>(second * 1000.0f); }

float SoundExtensions::MSecToSec(std::int64_t msec) { return static_cast<float>(msec) / 1000.0f; }

void SoundExtensions::PlayNull(engine::SoundPlayer& player) {
  constexpr int kNull = static_cast<int>(Tarnwick::SE_System::Cue::Null);
  SoundManager* manager = SoundManager::Ins();
  std::shared_ptr<engine::CueSheet> sheet = manager ? manager->SystemAcb : nullptr;
  if (!sheet || !sheet->GetCueInfo(kNull)) {
    // Without the system sheet the silent cue cannot stop the player; stopping
    // it directly keeps the fade-out.
    player.Stop();
    return;
  }
  player.SetCue(sheet, kNull);
  player.Start();
}
