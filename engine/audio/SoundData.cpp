#include "engine/audio/SoundData.h"

#include <sndfile.h>

#include <algorithm>

namespace engine {

SoundData::SoundData(int sampleRate, std::vector<float> stereoSamples)
    : sampleRate_(sampleRate),
      frames_(static_cast<std::int64_t>(stereoSamples.size() / 2)),
      samples_(std::move(stereoSamples)) {}

bool SoundData::Probe(const std::filesystem::path& file, SoundFileInfo& info, std::string& error) {
  SF_INFO sf{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &sf);
  if (!f) {
    error = "cannot open " + file.string() + ": " + sf_strerror(nullptr);
    return false;
  }
  sf_close(f);
  if (sf.samplerate <= 0 || sf.channels <= 0) {
    error = "no sound in " + file.string();
    return false;
  }
  info.sampleRate = sf.samplerate;
  info.channels = sf.channels;
  info.frames = sf.frames;
  return true;
}

std::shared_ptr<const SoundData> SoundData::Decode(const std::filesystem::path& file, std::string& error) {
  SF_INFO sf{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &sf);
  if (!f) {
    error = "cannot open " + file.string() + ": " + sf_strerror(nullptr);
    return nullptr;
  }
  if (sf.samplerate <= 0 || sf.channels <= 0) {
    sf_close(f);
    error = "no sound in " + file.string();
    return nullptr;
  }
  const int ch = sf.channels;
  std::vector<float> out;
  out.reserve(static_cast<size_t>(std::max<sf_count_t>(sf.frames, 0)) * 2);
  std::vector<float> chunk(4096 * static_cast<size_t>(ch));
  for (;;) {
    sf_count_t got = sf_readf_float(f, chunk.data(), 4096);
    if (got <= 0) break;
    for (sf_count_t i = 0; i < got; ++i) {
      const float* s = chunk.data() + i * ch;
      out.push_back(s[0]);
      out.push_back(ch > 1 ? s[1] : s[0]);
    }
  }
  int err = sf_error(f);
  sf_close(f);
  if (err != SF_ERR_NO_ERROR) {
    error = "cannot decode " + file.string() + ": " + sf_error_number(err);
    return nullptr;
  }
  return std::make_shared<const SoundData>(sf.samplerate, std::move(out));
}

}  // namespace engine
