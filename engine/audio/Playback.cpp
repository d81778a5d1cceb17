/*
 * Lets a caller query and control one started cue through state shared by all copies of the
 * handle. Changes are noted in that state on the main thread and posted to the mixer as commands.
 * The core is held weakly, so each method locks it first and falls back to the stored state, or
 * does nothing, once it is gone.
 */
#include "engine/audio/Playback.h"

#include <cmath>

#include "engine/audio/SoundCore.h"

namespace engine {

Playback::Playback(std::weak_ptr<SoundCore> core, std::shared_ptr<PlaybackState> state, int fadeOutFrames)
    : core_(std::move(core)), state_(std::move(state)), fadeOutFrames_(fadeOutFrames) {}

std::uint64_t Playback::Id() const { return state_ ? state_->id : 0; }

PlaybackStatus Playback::GetStatus() const {
  if (!state_) return PlaybackStatus::Stop;
  auto core = core_.lock();
  if (!core) return PlaybackStatus::Stop;
  return core->Status(*state_);
}

std::int64_t Playback::GetTime() const {
  if (!state_) return 0;
  auto core = core_.lock();
  double ms = core ? core->RenderedMs(*state_) : state_->lastSyncedMs;
  return static_cast<std::int64_t>(std::floor(ms));
}

double Playback::GetTimeSyncedWithAudio() const {
  if (!state_) return 0;
  auto core = core_.lock();
  if (!core) return state_->stopped ? state_->stoppedMs : state_->lastSyncedMs;
  return core->SyncedMs(*state_);
}

void Playback::Pause() {
  if (!state_ || state_->paused) return;
  // The flag changes at once, even without a core, while the mixer applies the command at the
  // start of a pass. It also keeps a repeated Pause from posting twice.
  state_->paused = true;
  if (auto core = core_.lock()) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::PausePlayback;
    c.id = state_->id;
    c.flag = true;
    core->mixer.Post(std::move(c));
  }
}

void Playback::Resume() {
  if (!state_ || !state_->paused) return;
  state_->paused = false;
  if (auto core = core_.lock()) {
    MixerCommand c;
    c.kind = MixerCommand::Kind::PausePlayback;
    c.id = state_->id;
    c.flag = false;
    core->mixer.Post(std::move(c));
  }
}

bool Playback::IsPaused() const { return state_ && state_->paused; }

void Playback::Stop() {
  if (!state_) return;
  auto core = core_.lock();
  if (!core) return;
  PlaybackStatus st = core->Status(*state_);
  // A playback that has already ended keeps its status instead of turning into a stopped one.
  if (st == PlaybackStatus::Stop || st == PlaybackStatus::PlayEnd) return;
  MixerCommand c;
  c.kind = MixerCommand::Kind::Stop;
  c.id = state_->id;
  c.fadeFrames = fadeOutFrames_;
  // Only a playback that has a fade length and is not paused by its own flag fades out. Any other
  // is stopped on the main thread at once, and the command still follows so that the mixer hears
  // of it.
  if (fadeOutFrames_ > 0 && !state_->paused) {
    state_->stopRequested = true;
    state_->fadeCommand = core->mixer.Post(std::move(c));
  } else {
    core->StopNow(*state_);
    core->mixer.Post(std::move(c));
  }
}

}  // namespace engine
