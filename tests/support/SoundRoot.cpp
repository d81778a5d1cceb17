/*
 * Fills a temporary sound root with WAV files whose samples all hold one value, and with the JSON
 * sheets that name them. WriteFixedSheets runs CuesOf once for each cue table; CuesOf writes a
 * level file for each audible cue while it builds the cue list, and WriteSheet wraps that list as
 * the manifest. A cue's id sets its level, so a rendered sample value leads back to the cue within
 * its sheet.
 */
#include "tests/support/SoundRoot.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/Enum.h"
#include "masterdata/sound/SE_CommonCue.h"
#include "masterdata/sound/SE_MapCue.h"
#include "masterdata/sound/SE_PlayCue.h"
#include "masterdata/sound/SE_SystemCue.h"
#include "masterdata/sound/SystemBGMCue.h"

namespace tw::test {
namespace {

// Low byte first, as WAV needs, whatever the machine's own byte order.
void Put16(std::ofstream& out, std::uint16_t v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>(v >> 8));
}

// The low half goes first, so 48000 (0xBB80) is written as 80 BB 00 00.
void Put32(std::ofstream& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

// The cue list of a sheet in acbDir over a cue table: each cue plays
// "<sheet>/<name>.wav" beside the sheet.
template <class E>
std::string CuesOf(const SoundRoot& root, const std::string& acbDir, const std::string& sheet,
                   const std::string& category, bool loop) {
  std::string cues = "[";
  for (E cue : engine::EnumValues<E>()) {
    int id = static_cast<int>(cue);
    std::string name = engine::EnumName(cue);
    // Anything longer than the opening bracket means a cue is already in the list and needs a
    // comma after it.
    if (cues.size() > 1) cues += ",";
    // The category goes in as raw JSON text, so callers pass either a quoted name or a whole
    // array.
    cues += "{\"id\": " + std::to_string(id) + ", \"name\": \"" + name + "\", \"category\": " + category;
    if (name != "Null") {
      std::string file = sheet + "/" + name + ".wav";
      // The level file is placed from the root, while the cue names it from the sheet's own
      // folder; both must lead to the same file.
      root.WriteLevel(acbDir + "/" + file, SoundRoot::CueLevel(id), 1.0);
      cues += ", \"file\": \"" + file + "\"";
      if (loop) cues += ", \"loop\": true";
    }
    cues += "}";
  }
  return cues + "]";
}

}  // namespace

void WriteMonoWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
  std::filesystem::create_directories(file.parent_path());
  const auto frames = static_cast<std::uint32_t>(samples.size());
  std::ofstream out(file, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 2 per
  // sample, so 96036 for one second.
  Put32(out, 36 + frames * 2);
  out.write("WAVEfmt ", 8);
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, 48000);
  Put32(out, 48000 * 2);
  Put16(out, 2);
  Put16(out, 16);
  out.write("data", 4);
  Put32(out, frames * 2);
  for (std::int16_t sample : samples) Put16(out, static_cast<std::uint16_t>(sample));
}

void SoundRoot::WriteLevel(const std::string& relative, float level, double seconds) const {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * 48000));
  // Level 1/64 becomes 512. The level has to stay below 1, since 1.0 gives 32768, one past the
  // largest 16-bit sample.
  const auto sample = static_cast<std::int16_t>(std::lround(level * 32768.0f));
  WriteMonoWav(std::filesystem::path(Dir()) / relative, std::vector<std::int16_t>(frames, sample));
}

void SoundRoot::WriteSheet(const std::string& acb, const std::string& cuesJson) const {
  Write(acb, "{\"cues\": " + cuesJson + "}");
}

void SoundRoot::WriteProjectConfig() const {
  Write("Tarnwick.acf", R"({
    "categories": [
      {"id": 0, "name": "NoteFX"}, {"id": 1, "name": "Song"}, {"id": 2, "name": "SystemMusic"},
      {"id": 3, "name": "SystemFX"}, {"id": 4, "name": "SongPreview"}, {"id": 5, "name": "SystemVoice"},
      {"id": 6, "name": "Jingle"}, {"id": 8, "name": "JudgeAdjust"}, {"id": 9, "name": "Voice"},
      {"id": 10, "name": "ConvVoice"}, {"id": 11, "name": "Music"}
    ],
    "controls": [{"id": 0, "name": "SongPitch"}]
  })");
}

// The category names used here all appear in WriteProjectConfig, so a change to one side has to be
// made on the other.
void SoundRoot::WriteFixedSheets() const {
  using namespace Tarnwick;
  WriteSheet("WU0/SE/SE_System.acb", CuesOf<SE_System::Cue>(*this, "WU0/SE", "SE_System", "\"SystemFX\"", false));
  WriteSheet("WU0/SE/SE_Common.acb", CuesOf<SE_Common::Cue>(*this, "WU0/SE", "SE_Common", "\"SystemFX\"", false));
  WriteSheet("WU0/SE/SE_Play.acb", CuesOf<SE_Play::Cue>(*this, "WU0/SE", "SE_Play", "\"NoteFX\"", false));
  WriteSheet("WU0/SE/SE_Map.acb", CuesOf<SE_Map::Cue>(*this, "WU0/SE", "SE_Map", "\"SystemFX\"", false));
  WriteSheet("WU0/Music/SystemBGM.acb",
             CuesOf<SystemBGM::Cue>(*this, "WU0/Music", "SystemBGM", R"(["Music", "SystemMusic"])", true));
}

}  // namespace tw::test
