#pragma once
// A player: holds a cue and the parameters to start it with, and starts any
// number of overlapping playbacks. Parameters are taken at each Start; Update
// hands changed ones to a playback already sounding. Main thread only.
//
// With a fader attached, a start fades the player's earlier playbacks out and
// the new one in, and a stop fades out. Without one, starts overlap and a stop
// is immediate. Starting a silent cue (one without a sound file) stops what
// the player plays, with its fade-out when it has a fader.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/CueSheet.h"
#include "engine/audio/Playback.h"

namespace engine {

class SoundCore;
class SoundSystem;
struct VoiceParams;

class SoundPlayer {
 public:
  // A player of the current runtime's sound system (plays nothing without one).
  SoundPlayer();
  explicit SoundPlayer(SoundSystem& system);
  // Stops everything it plays.
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // The cue to start, looked up on the sheet at Start. A missing sheet or cue
  // makes Start play nothing.
  void SetCue(std::shared_ptr<CueSheet> sheet, int cueId);
  void SetCue(std::shared_ptr<CueSheet> sheet, std::string_view cueName);
  // Where in the cue the next Start begins (ms); used by that start only.
  void SetStartTime(std::int64_t ms) { startTime_ = ms; }
  void SetVolume(float volume) { volume_ = volume; }
  float Volume() const { return volume_; }
  // Pitch in cents (1200 an octave up); playback speed follows it.
  void SetPitch(float cents) { pitch_ = cents; }
  // Direction of the sound around the listener in degrees: 0 ahead, 90 right, -90 left.
  void SetPan3dAngle(float degrees) { panAngle_ = degrees; }
  // Plays the cue as a loop, or not, whatever its sheet says (cues with a
  // sound only: a silent cue keeps its own setting).
  void Loop(bool loop) { loop_ = loop; }
  // Control parameters (0 to 1) by id or by their name in the project
  // configuration; a cue may tie its speed to one (see docs/engine.md, Manifest formats).
  void SetControl(int id, float value) { controls_[id] = value; }
  bool SetControl(std::string_view name, float value);

  void AttachFader() { fader_ = true; }
  void DetachFader() { fader_ = false; }
  bool HasFader() const { return fader_; }
  void SetFadeInTime(int ms) { fadeInMs_ = ms; }
  void SetFadeOutTime(int ms) { fadeOutMs_ = ms; }
  int FadeInTime() const { return fadeInMs_; }
  int FadeOutTime() const { return fadeOutMs_; }

  Playback Start();
  void Stop();
  // The player's own pause flag: pauses its playbacks, including those started while it is set.
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }

  // Playing while any of its playbacks sounds (fading out included), Preparing
  // while one is about to; otherwise how the last one ended (Stop before any).
  PlaybackStatus GetStatus();
  // A fade-in or fade-out of one of its playbacks is under way.
  bool IsFading();

  // Hands the player's current volume, pan and pitch to a playback it started.
  void Update(const Playback& playback);
  void UpdateAll();

  // The playbacks it still keeps: those sounding or about to. Finished ones
  // are let go at the next Start, UpdateAll or GetStatus.
  int KeptPlaybacks() const { return static_cast<int>(live_.size()); }

 private:
  struct Live {
    std::shared_ptr<PlaybackState> state;
    float cueVolume = 1;
    std::string pitchControl;
  };
  void FillParams(SoundCore& core, const Live& live, VoiceParams& out) const;
  void PostParams(SoundCore& core, const Live& live) const;
  void StopOthers(SoundCore& core, std::uint64_t keep, bool fade);
  void DropFinished(SoundCore& core);

  std::weak_ptr<SoundCore> core_;
  std::uint64_t id_ = 0;
  std::shared_ptr<CueSheet> sheet_;
  std::optional<int> cueId_;
  std::string cueName_;
  std::optional<std::int64_t> startTime_;
  float volume_ = 1;
  float pitch_ = 0;
  float panAngle_ = 0;
  std::optional<bool> loop_;
  std::map<int, float> controls_;
  bool fader_ = false;
  int fadeInMs_ = 0;
  int fadeOutMs_ = 0;
  bool paused_ = false;
  std::vector<Live> live_;
  std::shared_ptr<PlaybackState> last_;
};

}  // namespace engine
