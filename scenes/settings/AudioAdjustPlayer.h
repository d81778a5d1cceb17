#pragma once
// Option.AudioAdjustPlayer: the clock of the timing calibration. Plays the
// calibration cue (113 BPM, 4/4), reads its playback time synchronised with
// the audio output, counts loops (each backwards jump of that time is one)
// and lists the beat times. Owned by the lane that uses it.
//
// The audio layer's synced time never goes back: a looping cue's time keeps
// rising past its end. The clock folds it by the cue's loop length, so that
// the time is the position in the cue and a loop shows as a backwards jump.
#include <memory>
#include <vector>

#include "engine/audio/Playback.h"
#include "play/score/raw/Rhythm.h"

namespace engine {
class CueSheet;
class SoundPlayer;
}

namespace Option {

class AudioAdjustPlayer {
 public:
  static constexpr int kCueID = 2;  // Home_AudioAdjust of the system BGM sheet
  static constexpr const char* kCategory = "AudioAdjust";

  AudioAdjustPlayer();
  ~AudioAdjustPlayer();
  AudioAdjustPlayer(const AudioAdjustPlayer&) = delete;
  AudioAdjustPlayer& operator=(const AudioAdjustPlayer&) = delete;

  float StartSecond = 0;
  float EndSecond = 180;
  Score::Raw::Rhythm RhythmData{0, 113.0f, 4, 4};
  float Second = 0;
  int LoopCount = 0;
  std::unique_ptr<engine::SoundPlayer> Source;
  engine::Playback PlayBack;
  std::vector<float> BeatList;

  float MeasureInterval() const { return RhythmData.MeasureInterval(); }
  float Interval() const { return MeasureInterval(); }
  // Loops × measure + playback time + the offset in force (s).
  float TotalSecond() const;

  void Initialize();
  // Starts the cue from its beginning; the loop count starts again from 0.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  // Reads the playback's synced time.
  void UpdateSeconds();
  // The clock step for a synced playback time in milliseconds (as the audio
  // layer gives it, never going back).
  void UpdateSeconds(double syncedMs);
  // The length of one pass of the cue (ms); 0 when it does not loop.
  double LoopLengthMs() const { return loopLengthMs_; }

 private:
  std::shared_ptr<engine::CueSheet> sheet_;
  double loopLengthMs_ = 0;
};

}  // namespace Option
