/*
 * Passes the song clock's calls on to two middleware objects: the player, which takes the cue,
 * start time, pause and controls, and the playback, which stands for the song that was last
 * started. Status and synced time exist in both senses, so the clock has to choose between the
 * player's view and that of the one playback.
 */
#pragma once
// The song clock's player on the sound middleware.
#include "engine/audio/SoundPlayer.h"
#include "play/clock/ISongPlayer.h"

class MiddlewareSongPlayer : public ISongPlayer {
 public:
  void SetCue(std::shared_ptr<engine::CueSheet> sheet, int cueId) override { player_.SetCue(std::move(sheet), cueId); }
  void SetStartTime(std::int64_t ms) override { player_.SetStartTime(ms); }
  // The new playback replaces the kept one, so PlaybackStatus, StopPlayback and the synced time
  // refer to the latest start alone.
  void Start() override { playback_ = player_.Start(); }
  void Stop() override { player_.Stop(); }
  void Pause() override { player_.Pause(); }
  void Resume() override { player_.Resume(); }
  bool IsPaused() const override { return player_.IsPaused(); }
  engine::PlaybackStatus GetStatus() override { return player_.GetStatus(); }
  void AttachFader() override { player_.AttachFader(); }
  void SetFadeOutTime(int ms) override { player_.SetFadeOutTime(ms); }
  void SetControl(int id, float value) override { player_.SetControl(id, value); }

  engine::PlaybackStatus PlaybackStatus() const override { return playback_.GetStatus(); }
  void StopPlayback() override { playback_.Stop(); }
  double PlaybackTimeSyncedWithAudio() const override { return playback_.GetTimeSyncedWithAudio(); }
  void UpdatePlayback() override { player_.Update(playback_); }

  engine::SoundPlayer& Player() { return player_; }

 private:
  engine::SoundPlayer player_;
  engine::Playback playback_;
};
