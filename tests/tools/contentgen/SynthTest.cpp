/*
 * Checks the synthesiser by turning short JSON note lists into sample buffers and measuring them,
 * mostly by their loudest sample. Make builds a sound that is expected to succeed, and Peak looks
 * at a stretch of its left channel. The tests use low sample rates and round tempos so that beats
 * fall on whole sample numbers. The last test also writes files and reads them back through
 * libsndfile.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tools/contentgen/Synth.h"

namespace {

using nlohmann::json;

// A refused list is recorded as a failure with its reason, yet the sound is returned as it stands,
// so later checks in the same test may fail as well.
contentgen::Sound Make(const std::string& text) {
  contentgen::Sound sound;
  std::string error;
  EXPECT_TRUE(contentgen::Synthesise(json::parse(text), sound, error)) << error;
  return sound;
}

// Loudest sample of the left channel between two times.
float Peak(const contentgen::Sound& s, double from, double to) {
  // Times are cut down to whole sample numbers and the end is limited to the buffer. A stretch
  // that starts past the end therefore runs no loop and counts as silence, 0.
  size_t a = static_cast<size_t>(from * s.sampleRate), b = std::min(s.left.size(), static_cast<size_t>(to * s.sampleRate));
  float peak = 0;
  for (size_t i = a; i < b; ++i) peak = std::max(peak, std::abs(s.left[i]));
  return peak;
}

// A number is 12 * (octave + 1) plus the semitone: A4 is 12 * 5 + 9 = 69 and G9 is 12 * 10 + 7 =
// 127, the top of the range. A10 would be 141 and is refused. Refusal is -1 because 0 is a real
// note, C-1.
TEST(Synth, NoteNames) {
  const std::vector<std::pair<std::string, int>> cases{
      {"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Db4", 61}, {"A#1", 34}, {"C-1", 0}, {"G9", 127},
      {"H4", -1}, {"C", -1}, {"C#", -1}, {"A10", -1}, {"c4", 60},
  };
  for (const auto& [name, midi] : cases) EXPECT_EQ(contentgen::ParseNoteName(name), midi) << name;
}

TEST(Synth, ClicksSoundOnTheBeatAndSilenceLiesBetween) {
  // 120 beats a minute: a beat every half second; four beats, repeated twice.
  auto s = Make(R"({"tempo": 120, "sampleRate": 8000, "length": 8,
    "tracks": [{"instrument": "click", "pan": -1, "repeat": {"every": 4, "times": 2},
                "notes": [[0, "C7"], [1], [2], [3]]}]})");
  // Eight beats at half a second are 4 seconds, or 32000 samples at 8000 a second. The size is
  // asserted first because the windows below are meaningless in a buffer of another length.
  ASSERT_EQ(s.left.size(), 8u * 4000u);
  for (int beat = 0; beat < 8; ++beat) {
    SCOPED_TRACE(beat);
    EXPECT_GT(Peak(s, beat * 0.5, beat * 0.5 + 0.01), 0.2f);
    // Exactly zero is demanded, so a click has to be completely over 0.1 seconds after its beat,
    // with no faint tail. The window stops at 0.45 to stay clear of the next beat.
    EXPECT_EQ(Peak(s, beat * 0.5 + 0.1, beat * 0.5 + 0.45), 0.0f);
  }
  EXPECT_EQ(*std::max_element(s.right.begin(), s.right.end()), 0.0f) << "panned hard left";
}

TEST(Synth, SameListSameSoundAndLoudMixesNeverClip) {
  const std::string text = R"({"tempo": 100, "sampleRate": 8000,
    "tracks": [{"instrument": "snare", "volume": 1, "notes": [[0], [0.5], [1]]},
               {"instrument": "kick", "volume": 1, "notes": [[0], [1]]},
               {"instrument": {"wave": "saw"}, "volume": 1, "notes": [[0, "A2", 2], [0, "E3", 2], [0, "A3", 2]]}]})";
  auto a = Make(text), b = Make(text);
  // The buffers are compared sample for sample, without tolerance, so instruments that use noise
  // must produce the same noise on every run.
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.right, b.right);
  float peak = 0;
  for (size_t i = 0; i < a.left.size(); ++i) peak = std::max({peak, std::abs(a.left[i]), std::abs(a.right[i])});
  EXPECT_LE(peak, 0.98f + 1e-6f);
  // The lower bound proves that the mix really was loud. Without it a nearly silent result would
  // pass the ceiling check above.
  EXPECT_GT(peak, 0.9f);
}

TEST(Synth, MalformedListsAreRefusedWithTheReason) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"tempo": 120})", "needs \"tracks\""},
      {R"({"format": "mp3", "tracks": [{"instrument": "kick", "notes": [[0]]}]})", "\"format\""},
      {R"({"tracks": [{"instrument": "tuba", "notes": [[0]]}]})", "unknown instrument \"tuba\""},
      {R"({"tracks": [{"instrument": {"wave": "sine"}, "notes": [[0, "Q4"]]}]})", "a pitch must be"},
      {R"({"tracks": [{"instrument": "kick", "notes": [[-1]]}]})", "a time >= 0"},
      {R"({"tracks": [{"instrument": "kick", "repeat": {"every": 0}, "notes": [[0]]}]})", "\"repeat\""},
  };
  // Each list has one mistake, and the error must mention it. Matching a part of the text leaves
  // the rest of the wording free.
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    contentgen::Sound sound;
    std::string error;
    EXPECT_FALSE(contentgen::Synthesise(json::parse(text), sound, error));
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(Synth, WritesWavAndOggThatReadBack) {
  auto sound = Make(R"({"tempo": 60, "sampleRate": 22050, "length": 1,
    "tracks": [{"instrument": {"wave": "sine", "sustain": 1}, "notes": [[0, "A4", 1]]}]})");
  // The process number in the folder name keeps test runs that happen at the same time from
  // writing over each other's files.
  auto dir = std::filesystem::path(::testing::TempDir()) / ("tw_synth_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  for (const char* format : {"wav", "ogg"}) {
    SCOPED_TRACE(format);
    // The format and the file's extension are changed together, so the same samples go through
    // both encoders.
    sound.format = format;
    std::string path = (dir / (std::string("tone.") + format)).string(), error;
    ASSERT_TRUE(contentgen::WriteSound(sound, path, error)) << error;
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    ASSERT_TRUE(f) << sf_strerror(nullptr);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 22050);
    EXPECT_EQ(info.frames, 22050);
    // The samples are interleaved, left then right, so the buffer needs two floats a frame.
    // sf_readf_float counts frames, not floats, and would write past a buffer sized by the frame
    // count alone.
    std::vector<float> frames(static_cast<size_t>(info.frames) * 2);
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    float peak = 0;
    for (float v : frames) peak = std::max(peak, std::abs(v));
    // An encoder may alter the samples a little, so only the peak is compared, and with a
    // tolerance.
    EXPECT_NEAR(peak, *std::max_element(sound.left.begin(), sound.left.end()), 0.05f);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
