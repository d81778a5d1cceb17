#pragma once
// Small helpers around the middleware's players.
#include <cstdint>

#include "engine/audio/SoundPlayer.h"

class SoundExtensions {
 public:
  SoundExtensions() = delete;

  // The player sounds or is about to.
  static bool IsPlaying(engine::SoundPlayer& player);
  // Whole milliseconds, truncated.
  static std::int64_t SecToMSec(float second);
  static float MSecToSec(std::int64_t msec);
  // Starts the silent cue Null of the system sheet, which stops whatever the
  // player plays through the player's fade-out.
  static void PlayNull(engine::SoundPlayer& player);
};
