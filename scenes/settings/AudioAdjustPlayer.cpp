#include "scenes/settings/AudioAdjustPlayer.h"

#include <cmath>

#include "engine/audio/CueSheet.h"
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
  sheet_.reset();
  if (SoundManager* manager = SoundManager::Ins()) sheet_ = manager->HomeBGM.Acb;
  // Without the sheet the player has no cue and plays nothing.
  Source->SetCue(sheet_, kCueID);
  Source->SetVolume(1);
  engine::SoundCategory::SetVolume(kCategory, 1);
  BeatList.clear();
  const float beat = MeasureInterval() * 0.25f;
  for (float t = StartSecond; t < EndSecond; t += beat) BeatList.push_back(t);
}

namespace {

// One pass of a looping cue as the mixer plays it: the whole sound, to the frame.
double LoopLengthOf(const engine::CueSheet* sheet, int cueId) {
  if (!sheet || !sheet->IsReady()) return 0;
  const int index = sheet->IndexOf(cueId);
  if (index < 0 || !sheet->Cues()[static_cast<size_t>(index)].loop) return 0;
  const engine::CueSource& src = sheet->SourceAt(index);
  const int rate = src.data ? src.data->SampleRate() : src.info.sampleRate;
  const std::int64_t frames = src.data ? src.data->Frames() : src.info.frames;
  return rate > 0 && frames > 0 ? static_cast<double>(frames) * 1000.0 / rate : 0;
}

}  // namespace

void AudioAdjustPlayer::Play() {
  Second = 0;
  // A second run measures a whole loop again.
  LoopCount = 0;
  // Taken at each start: the sheet may have finished loading after Initialize.
  loopLengthMs_ = LoopLengthOf(sheet_.get(), kCueID);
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
  const double inCue = loopLengthMs_ > 0 ? std::fmod(syncedMs, loopLengthMs_) : syncedMs;
  Second = static_cast<float>(inCue / 1000.0);
  if (before > Second) ++LoopCount;
}

}  // namespace Option
