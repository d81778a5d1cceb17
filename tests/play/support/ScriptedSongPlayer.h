/*
 * Plays the part of the audio behind ISongPlayer without making a sound. Calls are counted or
 * recorded in a Log the test owns, and the synced time moves only when the test calls Advance or
 * writes syncedMs. Start puts that time at the last value given to SetStartTime, so SetStartTime
 * has to come first: without it the song begins at -1 ms.
 */
#pragma once
// A song player run by the test: the synced time is whatever the test says.
#include <cstdint>

#include "play/clock/ISongPlayer.h"

namespace tw::test {

class ScriptedSongPlayer : public ISongPlayer {
 public:
  struct Log {
    int starts = 0, stops = 0, playbackStops = 0, updates = 0, pauses = 0, resumes = 0;
    // Starting values of -1 let a test tell a value that was never set from a real 0.
    std::int64_t startTime = -1;
    float control = -1;
    bool fader = false;
    int fadeOut = 0;
  };
  explicit ScriptedSongPlayer(Log& log) : log_(log) {}

  double syncedMs = 0;
  engine::PlaybackStatus status = engine::PlaybackStatus::Stop;
  bool paused = false;
  bool endOnResume = false;

  void SetCue(std::shared_ptr<engine::CueSheet>, int) override {}
  void SetStartTime(std::int64_t ms) override { log_.startTime = ms; }
  void Start() override {
    ++log_.starts;
    status = engine::PlaybackStatus::Playing;
    syncedMs = double(log_.startTime);
  }
  void Stop() override {
    ++log_.stops;
    status = engine::PlaybackStatus::Stop;
  }
  void Pause() override {
    ++log_.pauses;
    paused = true;
  }
  void Resume() override {
    ++log_.resumes;
    paused = false;
    if (endOnResume) status = engine::PlaybackStatus::PlayEnd;
  }
  bool IsPaused() const override { return paused; }
  engine::PlaybackStatus GetStatus() override { return status; }
  void AttachFader() override { log_.fader = true; }
  void SetFadeOutTime(int ms) override { log_.fadeOut = ms; }
  void SetControl(int, float value) override { log_.control = value; }
  engine::PlaybackStatus PlaybackStatus() const override { return status; }
  void StopPlayback() override {
    ++log_.playbackStops;
    status = engine::PlaybackStatus::Stop;
  }
  double PlaybackTimeSyncedWithAudio() const override { return syncedMs; }
  void UpdatePlayback() override { ++log_.updates; }
  // One frame of playing audio.
  void Advance(double ms) {
    // A pause leaves the status at Playing, so the flag has to be tested as well.
    if (status == engine::PlaybackStatus::Playing && !paused) syncedMs += ms;
  }

 private:
  // Held by reference: the Log must outlive the player, and stays readable after it.
  Log& log_;
};

}  // namespace tw::test
