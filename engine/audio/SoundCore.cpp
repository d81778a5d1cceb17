/*
 * Turns the timing the mixer publishes into the times and states of playbacks. Shared timing is
 * read under the mixer's publish lock, and a stopped playback answers from its frozen fields
 * without it. Status lets go of the lock before it calls SyncedMs, which takes it again.
 */
#include "engine/audio/SoundCore.h"

#include <algorithm>

namespace engine {

double SoundCore::PlayedFramesLocked() {
  auto rendered = static_cast<double>(mixer.RenderedFrames());
  if (IsNull()) {
    clock_.Reset();
    return rendered;
  }
  return clock_.Played(rendered, mixer.LastPassWallTime(), device->BufferFrames(), device->Now());
}

double SoundCore::PlayedFrames() {
  std::lock_guard lock(mixer.PublishLock());
  return PlayedFramesLocked();
}

double SoundCore::SyncedMs(PlaybackState& s) {
  if (s.stopped) return s.stoppedMs;
  double t;
  {
    std::lock_guard lock(mixer.PublishLock());
    double played = PlayedFramesLocked();
    t = s.timing.count > 0 ? s.timing.At(played) : s.startMs;
  }
  // Keeps the reported time from running backwards when the clock's estimate drops.
  s.lastSyncedMs = std::max(s.lastSyncedMs, t);
  return s.lastSyncedMs;
}

double SoundCore::RenderedMs(const PlaybackState& s) const {
  if (s.stopped) return s.stoppedMs;
  std::lock_guard lock(mixer.PublishLock());
  return s.timing.count > 0 ? s.timing.Newest().ms : s.startMs;
}

PlaybackStatus SoundCore::Status(PlaybackState& s) {
  if (s.stopped) return PlaybackStatus::Stop;
  bool started, finished, natural;
  {
    std::lock_guard lock(mixer.PublishLock());
    started = s.timing.started;
    finished = s.timing.finished;
    natural = s.timing.natural;
  }
  if (finished) {
    if (!natural) return PlaybackStatus::Stop;
    // The mixer finishes ahead of the output, so a fully rendered sound stays Playing until its
    // heard time reaches endMs.
    return SyncedMs(s) >= s.endMs ? PlaybackStatus::PlayEnd : PlaybackStatus::Playing;
  }
  return started ? PlaybackStatus::Playing : PlaybackStatus::Preparing;
}

bool SoundCore::Fading(const PlaybackState& s) const {
  if (s.stopped) return false;
  std::lock_guard lock(mixer.PublishLock());
  if (s.timing.finished) return false;
  // A posted fade counts before the mixer has seen it: with fadeCommand 12 and 11 commands
  // applied, the answer is true.
  return s.timing.fading || mixer.AppliedCommands() < s.fadeCommand;
}

void SoundCore::StopNow(PlaybackState& s) {
  if (s.stopped || Status(s) == PlaybackStatus::PlayEnd) return;
  // The time must be taken before the flag is set, since SyncedMs returns stoppedMs for a stopped
  // playback.
  s.stoppedMs = SyncedMs(s);
  s.stopped = true;
}

}  // namespace engine
