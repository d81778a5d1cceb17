#include "scenes/settings/AudioAdjustPlayer.h"

#include "engine/audio/SoundCategory.h"
#include "engine/audio/SoundPlayer.h"
#include "flow/audio/SoundManager.h"
#include "save/config/ConfigData.h"

namespace Option {

AudioAdjustPlayer::AudioAdjustPlayer() = default;
AudioAdjustPlayer::~AudioAdjustPlayer() = default;

float AudioAdjustPlayer::TotalSecond() const {
  const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
  const float offset = config ? config->Game.AudioAdjustSecond() : 0.0f;
  return MeasureInterval() * static_cast<float>(LoopCount) + Second + offset;
}

void AudioAdjustPlayer::Initialize() {
  Source = std::make_unique<engine::SoundPlayer>();
  std::shared_ptr<engine::CueSheet> sheet;
  if (SoundManager* manager = SoundManager::Ins()) sheet = manager->HomeBGM.Acb;
  // Without the sheet the player has no cue and plays nothing.
  Source->SetCue(sheet, kCueID);
  Source->SetVolume(1);
  engine::SoundCategory::SetVolume(kCategory, 1);
  BeatList.clear();
  const float beat = MeasureInterval() * 0.25f;
  for (float t = StartSecond; t < EndSecond; t += beat) BeatList.push_back(t);
}

void AudioAdjustPlayer::Play() {
  Second = 0;
  // A second run measures a whole loop again.
  LoopCount = 0;
  if (Source) PlayBack = Source->Start();
}

void AudioAdjustPlayer::Stop() {
  if (PlayBack) PlayBack.Stop();
  if (Source) Source->Stop();
}

void AudioAdjustPlayer::Pause() {
  if (Source) Source->Pause();
}

void AudioAdjustPlayer::Resume() {
  if (Source) Source->Resume();
}

void AudioAdjustPlayer::UpdateSeconds() { UpdateSeconds(PlayBack ? PlayBack.GetTimeSyncedWithAudio() : 0.0); }

void AudioAdjustPlayer::UpdateSeconds(double syncedMs) {
  const float before = Second;
  Second = static_cast<float>(syncedMs / 1000.0);
  if (before > Second) ++LoopCount;
}

}  // namespace Option
