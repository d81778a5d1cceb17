#pragma once
// The navigator voice's gain, Game.VoiceVolume of the player's settings
// record. The user-data load installs the lookup once the record is loaded;
// until then it is a new record's gain, 1.
#include <functional>

namespace Sound {

class VoiceVolumeSource {
 public:
  using Lookup = std::function<float()>;
  VoiceVolumeSource() = delete;

  static void SetLookup(Lookup lookup);
  static float Get();
};

}  // namespace Sound
