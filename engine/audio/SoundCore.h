#pragma once
// The heart of the sound system, shared by the runtime's SoundSystem and by
// every player and playback (which hold it weakly, so they outlive it safely).
#include <cstdint>
#include <memory>

#include "engine/audio/Playback.h"
#include "engine/audio/PlaybackState.h"
#include "engine/audio/ProjectConfig.h"
#include "engine/audio/OutputClock.h"
#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/SoundStreamer.h"

namespace engine {

class SoundCore {
 public:
  SoundMixer mixer;
  SoundStreamer streamer;
  std::unique_ptr<SoundOutput> device;  // none: the null device
  ProjectConfig config;
  std::uint64_t nextId = 1;

  bool IsNull() const { return !device; }

  // Main thread. The device frame the output is playing now.
  double PlayedFrames();
  double SyncedMs(PlaybackState& s);
  double RenderedMs(const PlaybackState& s) const;
  PlaybackStatus Status(PlaybackState& s);
  // A fade of the playback is under way or asked for.
  bool Fading(const PlaybackState& s) const;
  // Marks a playback stopped at once, freezing its synced time.
  void StopNow(PlaybackState& s);

 private:
  double PlayedFramesLocked();
  OutputClock clock_;  // of the device; the null device plays what it renders
};

}  // namespace engine
