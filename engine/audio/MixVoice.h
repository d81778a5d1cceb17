#pragma once
// One sounding cue inside the mixer. Only the mixer touches it once started.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/PlaybackState.h"
#include "engine/audio/SoundData.h"
#include "engine/audio/SoundStream.h"

namespace engine {

// Parameters the main thread may change while a voice sounds.
struct VoiceParams {
  float gainLeft = 1;    // cue volume x player volume x pan
  float gainRight = 1;
  double rate = 1;       // pitch as a factor of the source's own speed
};

struct MixVoice {
  static constexpr int kMaxCategories = 4;

  std::shared_ptr<PlaybackState> state;
  std::shared_ptr<const SoundData> data;   // in memory, or
  std::shared_ptr<SoundStream> stream;     // streamed, or neither: silence
  std::uint64_t id = 0;
  std::uint64_t playerId = 0;
  int sourceRate = kOutputRate;
  std::int64_t sourceFrames = 0;           // of an in-memory sound
  bool loop = false;
  std::uint64_t position = 0;              // 32.32 source frames, counting through loops
  std::uint64_t step = kPositionOne;       // advance per output frame
  std::uint64_t endPosition = UINT64_MAX;  // the voice ends here (none for a loop)
  VoiceParams params;
  std::array<int, kMaxCategories> categories{};  // slots in the mixer's table
  int categoryCount = 0;

  // Envelope of the fader: level 0..1, moving by slope each output frame.
  float fade = 1;
  float fadeSlope = 0;
  bool stopWhenSilent = false;

  bool playerPaused = false;
  bool playbackPaused = false;
  bool started = false;
  bool finished = false;
  bool natural = false;

  // Gains reached at the end of the last pass, to ramp from.
  float lastLeft = 0;
  float lastRight = 0;
  bool hasLast = false;

  double startedAt = 0;                    // device frame of the first rendered frame

  bool Paused() const { return playerPaused || playbackPaused; }
  double TimeMs() const {
    return static_cast<double>(position) / static_cast<double>(kPositionOne) * 1000.0 / sourceRate;
  }
};

}  // namespace engine
