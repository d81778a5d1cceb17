#pragma once
// A sound decoded into memory: interleaved stereo float at the file's own
// rate (mono files are doubled, extra channels dropped). Immutable once made,
// so the mixer and any number of voices share it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundFileInfo {
  int sampleRate = 0;
  int channels = 0;
  std::int64_t frames = 0;
  // An Ogg file without its last page: frames counts what is there.
  bool cutShort = false;
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

class SoundData {
 public:
  SoundData(int sampleRate, std::vector<float> stereoSamples);

  int SampleRate() const { return sampleRate_; }
  std::int64_t Frames() const { return frames_; }
  const float* Samples() const { return samples_.data(); }

  // Reads the whole file (WAV, OGG, FLAC: whatever libsndfile opens). On
  // failure returns none and sets error.
  static std::shared_ptr<const SoundData> Decode(const std::filesystem::path& file, std::string& error);
  // The file's format without decoding it.
  static bool Probe(const std::filesystem::path& file, SoundFileInfo& info, std::string& error);
  // What is logged of an Ogg file cut short, with the frames that are there.
  static std::string CutOggMessage(const std::filesystem::path& file, std::int64_t frames);

 private:
  int sampleRate_;
  std::int64_t frames_;
  std::vector<float> samples_;
};

}  // namespace engine
