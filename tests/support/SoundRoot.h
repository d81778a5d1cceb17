#pragma once
// A sound root of a test's own. Its sounds are level files (every sample one
// value), so what the null device renders tells which cue sounds and how
// loud. It can hold the game's project configuration and fixed sheets.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempContent.h"

namespace tw::test {

// A mono 16-bit WAV at 48 kHz with these samples, its folders made.
void WriteMonoWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples);

class SoundRoot : public TempContent {
 public:
  // A mono 16-bit WAV at 48 kHz whose samples all equal level (use multiples of 1/64).
  void WriteLevel(const std::string& relative, float level, double seconds) const;
  // An ".acb" manifest with the given cue list (JSON array text).
  void WriteSheet(const std::string& acb, const std::string& cuesJson) const;
  // "Tarnwick.acf" with the game's categories and controls.
  void WriteProjectConfig() const;
  // The five fixed sheets under "WU0/" with every cue of their tables: cue c
  // sounds CueLevel(c) for a second, Null is silent, the music loops.
  void WriteFixedSheets() const;

  static float CueLevel(int cue) { return static_cast<float>(cue + 1) / 64.0f; }
};

}  // namespace tw::test
