#pragma once
// Requests from the main thread to the mixer, applied at the start of a pass.
#include <cstdint>

#include "engine/audio/MixVoice.h"

namespace engine {

struct MixerCommand {
  enum class Kind : std::uint8_t {
    Start,           // voice
    Stop,            // id, fadeFrames
    StopPlayer,      // playerId, fadeFrames; all but `id` (0: all)
    PausePlayback,   // id, flag
    PausePlayer,     // playerId, flag
    Params,          // id, voice.params
    Category,        // slot, volume, flag = mute
  };
  Kind kind = Kind::Start;
  std::uint64_t id = 0;
  std::uint64_t playerId = 0;
  int fadeFrames = 0;
  bool flag = false;
  int slot = 0;
  float volume = 1;
  MixVoice voice;
};

}  // namespace engine
