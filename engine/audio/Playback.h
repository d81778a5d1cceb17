#pragma once
// One start of a cue on a player. A value handle: copies name the same start;
// a default one names nothing (status Stop, time 0). Main thread only.
#include <cstdint>
#include <memory>

namespace engine {

class SoundCore;
struct PlaybackState;

enum class PlaybackStatus { Preparing, Playing, PlayEnd, Stop };

class Playback {
 public:
  Playback() = default;

  explicit operator bool() const { return static_cast<bool>(state_); }
  std::uint64_t Id() const;

  // Preparing until the mixer takes it up; Playing while it sounds (and while it
  // fades out after a stop); PlayEnd once the synced time reaches the cue's end;
  // Stop once stopped.
  PlaybackStatus GetStatus() const;
  // Milliseconds into the cue that the mixer has rendered.
  std::int64_t GetTime() const;
  // Milliseconds into the cue that the output has played: smooth, never going
  // back, frozen while paused, and running on past the end of a cue that ended.
  double GetTimeSyncedWithAudio() const;

  // The playback's own pause flag; the player has another, and either pauses it.
  void Pause();
  void Resume();
  bool IsPaused() const;
  // Stops it, fading out when its player had a fader when it started.
  void Stop();

 private:
  friend class SoundPlayer;
  Playback(std::weak_ptr<SoundCore> core, std::shared_ptr<PlaybackState> state, int fadeOutFrames);

  std::weak_ptr<SoundCore> core_;
  std::shared_ptr<PlaybackState> state_;
  int fadeOutFrames_ = 0;
};

}  // namespace engine
