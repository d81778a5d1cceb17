#pragma once
// A headless runtime with the null sound device and a temporary sound root
// that the tests fill with generated sounds and manifests.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundSystem.h"
#include "tests/support/TestRuntime.h"

namespace tw::test {

// Writes a WAV file; sample(frame, channel) gives each value.
void WriteWav(const std::filesystem::path& file, int rate, int channels, int frames,
              const std::function<float(int, int)>& sample);
void WriteText(const std::filesystem::path& file, const std::string& text);

class SoundTest : public RuntimeTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path Root() const { return root_; }
  // Writes an ".acb" manifest with the given cue list (JSON array text).
  void WriteSheet(const std::string& acb, const std::string& cuesJson);
  // Registers a sheet and runs the frame that finishes its load.
  std::shared_ptr<engine::CueSheet> Load(const std::string& name, const std::string& acb, const std::string& awb = "");

  // Left and right sample of frame i of what the null device rendered last frame.
  float Left(int i) const { return sound->LastOutput()[static_cast<size_t>(i) * 2]; }
  float Right(int i) const { return sound->LastOutput()[static_cast<size_t>(i) * 2 + 1]; }
  int OutputFrames() const { return static_cast<int>(sound->LastOutput().size() / 2); }

  engine::SoundSystem* sound = nullptr;

 private:
  std::filesystem::path root_;
};

}  // namespace tw::test
