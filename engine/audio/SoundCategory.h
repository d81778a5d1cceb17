#pragma once
// Category volumes and mutes of the current runtime's sound system, by the
// names and ids of the project configuration. Without a runtime, or for a
// category the configuration lacks, setters do nothing and return false.
#include <string_view>

namespace engine {

class SoundCategory {
 public:
  static bool SetVolume(std::string_view name, float volume);
  static bool SetVolume(int id, float volume);
  static float GetVolume(std::string_view name);
  static float GetVolume(int id);
  static bool Mute(std::string_view name, bool mute);
  static bool Mute(int id, bool mute);
  static bool IsMute(std::string_view name);
  static bool IsMute(int id);
};

}  // namespace engine
