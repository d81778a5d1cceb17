/*
 * Gives each sound test a private directory that the shared sound system reads from, and writes
 * the sounds, sheets and project config placed there. SetUp has to run before sheets are written
 * or loaded, since it sets both the directory and the `sound` pointer. A test then writes its
 * files, loads a sheet by name and plays it, and TearDown deletes the directory.
 */
#include "tests/engine/audio/SoundFixture.h"

#include <sndfile.h>

#include <unistd.h>

#include <fstream>
#include <vector>

namespace tw::test {

void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames,
              const std::function<float(int, int)>& sample) {
  std::filesystem::create_directories(file.parent_path());
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
  std::vector<float> data(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  // Samples are asked for frame by frame, channel by channel, which is the interleaved order the
  // library expects.
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c) data[static_cast<size_t>(i * channels + c)] = sample(i, c);
  sf_writef_float(f, data.data(), frames);
  sf_close(f);
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the file is complete on return.
  std::ofstream(file, std::ios::binary) << text;
}

void SoundTest::SetUp() {
  RuntimeTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string leaf = "tw_sound_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name();
  // Parameterised tests have slashes in their names, which would otherwise make nested
  // directories.
  for (char& c : leaf)
    if (c == '/') c = '_';
  root_ = std::filesystem::temp_directory_path() / leaf;
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  sound = &engine::SoundSystem::Get();
  // The root comes first because the config below is loaded by a relative name.
  sound->SetFileRoot(root_);
  WriteText(root_ / "Tarnwick.acf", R"({
    "categories": [
      {"id": 0, "name": "NoteFX"}, {"id": 1, "name": "Song"}, {"id": 3, "name": "SystemFX"},
      {"id": 4, "name": "SongPreview"}, {"id": 11, "name": "Music", "volume": 1.0, "mute": false}
    ],
    "controls": [{"id": 0, "name": "SongPitch"}]
  })");
  ASSERT_TRUE(sound->LoadProjectConfig("Tarnwick.acf"));
}

void SoundTest::TearDown() {
  RuntimeTest::TearDown();
  std::filesystem::remove_all(root_);
}

void SoundTest::WriteSheet(const std::string& acb, const std::string& cuesJson) {
  WriteText(root_ / acb, "{\"cues\": " + cuesJson + "}");
}

std::shared_ptr<engine::CueSheet> SoundTest::Load(const std::string& name, const std::string& acb,
                                                  const std::string& awb) {
  auto sheet = sound->AddCueSheet(name, acb, awb);
  // The sheet is checked for readiness only after one step.
  Step();
  EXPECT_TRUE(sheet->IsReady()) << sheet->ErrorText();
  return sheet;
}

}  // namespace tw::test
