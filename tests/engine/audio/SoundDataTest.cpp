/*
 * Writes short sound files, cuts some of them, and checks that decoding returns the frames that
 * are left and logs a warning saying so. Both tests walk a table of cases, each with its own
 * temporary directory and a log capture opened just before the file is read. A whole file must
 * decode to its full length and log nothing at all. For Ogg, the length found by probing must also
 * equal the length decoded.
 */
#include "engine/audio/SoundData.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/SoundRoot.h"

namespace {

// Keeping 44 + 2001 bytes leaves 1000 whole frames and one odd byte, and that half frame must not
// be counted.
TEST(SoundData, AWavCutShortIsLoggedWithBothFrameCounts) {
  struct Case {
    const char* what;
    std::uintmax_t keepBytes;  // of the 44-byte header and 2 bytes a frame; 0 keeps all
    std::int64_t frames;
    const char* logged;  // none when nothing is to be said
  } cases[] = {
      {"whole", 0, 4800, nullptr},
      {"cut after 1000 frames", 44 + 2000, 1000, "is cut short: 1000 of the 4800 frames its header announces"},
      {"cut inside a frame", 44 + 2001, 1000, "is cut short: 1000 of the 4800 frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::test::TempContent dir;
    const std::filesystem::path file = std::filesystem::path(dir.Dir()) / "s.wav";
    tw::test::WriteMonoWav(file, std::vector<std::int16_t>(4800, 1000));
    if (c.keepBytes) std::filesystem::resize_file(file, c.keepBytes);
    engine::LogCapture log;
    std::string error;
    auto data = engine::SoundData::Decode(file, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->Frames(), c.frames);
    if (c.logged) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, file.string())) << "the file is named";
    } else {
      EXPECT_TRUE(log.Entries().empty());
    }
  }
}

// An Ogg Vorbis file of `frames` frames of a tone that does not compress to nothing.
void WriteOgg(const std::filesystem::path& file, int frames) {
  // The assertion inside needs a function returning void, so a failure to open is reported through
  // gtest and not to the caller.
  SF_INFO info{};
  info.samplerate = 48000;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  std::vector<float> samples(static_cast<size_t>(frames));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i);
    // The second term sweeps in pitch, which keeps the encoder supplied with new content. The two
    // peaks add to 0.8, below clipping.
    samples[i] = static_cast<float>(0.5 * std::sin(t * 0.05) + 0.3 * std::sin(t * t * 1e-4));
  }
  sf_writef_float(f, samples.data(), frames);
  // Closing writes out the encoder's last pages, so the caller may measure and cut the file only
  // after this.
  sf_close(f);
}

// The decoder stops quietly where a cut Ogg file's pages end: the file is
// named with the frames that are there, and its length is what is there.
TEST(SoundData, AnOggCutShortIsLoggedWithTheFramesThatAreThere) {
  struct Case {
    const char* what;
    double keep;  // of the file's bytes
    bool cut;
  } cases[] = {
      {"whole", 1.0, false},
      {"cut in its last quarter", 0.8, true},
      {"cut in half", 0.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::test::TempContent dir;
    const std::filesystem::path file = std::filesystem::path(dir.Dir()) / "s.ogg";
    WriteOgg(file, 48000 * 4);
    const auto size = std::filesystem::file_size(file);
    // A share of 1.0 gives back the exact size, so the whole file passes through the same step
    // unchanged.
    std::filesystem::resize_file(file, static_cast<std::uintmax_t>(static_cast<double>(size) * c.keep));
    engine::LogCapture log;
    std::string error;
    engine::SoundFileInfo info;
    // The capture is already open, so a whole file must stay silent in both Probe and Decode.
    ASSERT_TRUE(engine::SoundData::Probe(file, info, error)) << error;
    auto data = engine::SoundData::Decode(file, error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(info.cutShort, c.cut);
    EXPECT_EQ(info.frames, data->Frames()) << "the length is what the decoder gives";
    if (c.cut) {
      // Where the cut falls among the pages depends on the encoder, so the count is only bounded,
      // and the expected message is built from the decoded length.
      EXPECT_GT(data->Frames(), 0);
      EXPECT_LT(data->Frames(), 48000 * 4);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "s.ogg is cut short: its Ogg stream breaks off without its last page, after " +
                                                             std::to_string(data->Frames()) + " frames"));
    } else {
      EXPECT_EQ(data->Frames(), 48000 * 4);
      EXPECT_TRUE(log.Entries().empty());
    }
  }
}

}  // namespace
