#include "engine/audio/SoundData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/SoundRoot.h"

namespace {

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

}  // namespace
