#pragma once
// What the song clock needs of the player of the song: one cue, started,
// paused, stopped and faded out, whose last playback reports the time the
// audio output has played. The sound middleware's player serves in the game
// (MiddlewareSongPlayer); tests may drive the clock with their own.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/CueSheet.h"
#include "engine/audio/Playback.h"

class ISongPlayer {
 public:
  using Factory = std::function<std::unique_ptr<ISongPlayer>()>;

  virtual ~ISongPlayer() = default;

  virtual void SetCue(std::shared_ptr<engine::CueSheet> sheet, int cueId) = 0;
  // Where the next start begins, in milliseconds.
  virtual void SetStartTime(std::int64_t ms) = 0;
  // Starts the cue; the new playback becomes the one reported below.
  virtual void Start() = 0;
  // Stops the player, with its fade-out when a fader is attached.
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual bool IsPaused() const = 0;
  // Of the player as a whole.
  virtual engine::PlaybackStatus GetStatus() = 0;
  virtual void AttachFader() = 0;
  virtual void SetFadeOutTime(int ms) = 0;
  virtual void SetControl(int id, float value) = 0;

  // The last playback started.
  virtual engine::PlaybackStatus PlaybackStatus() const = 0;
  virtual void StopPlayback() = 0;
  // Milliseconds of it that the output has played.
  virtual double PlaybackTimeSyncedWithAudio() const = 0;
  // Hands the player's parameters to it.
  virtual void UpdatePlayback() = 0;
};
