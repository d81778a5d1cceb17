#include "engine/audio/SoundData.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::uint32_t Le(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// The frames the header of a RIFF/WAVE file of PCM or float samples
// announces; none for other files. The decoder stops where the bytes end,
// so only the header tells a file that was cut short.
std::optional<std::int64_t> AnnouncedFrames(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::uint32_t format = 0, blockAlign = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    std::uint32_t size = Le(chunk + 4, 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      format = Le(fmt, 2);
      blockAlign = Le(fmt + 12, 2);
      size -= 16;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // 1 PCM, 3 float, 0xFFFE extensible; a size of all ones means "unknown" (a stream).
      bool framed = format == 1 || format == 3 || format == 0xFFFE;
      if (!framed || blockAlign == 0 || size == 0xFFFFFFFFu) return std::nullopt;
      return static_cast<std::int64_t>(size / blockAlign);
    }
    in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
  }
  return std::nullopt;
}

// How an Ogg file ends: whether its last page is complete and marks the end
// of the stream, and the position in frames at the end of its last complete
// page; none for files that are not Ogg. The decoder stops quietly where a
// cut file's pages end and the length of a cut file reads as unknown, so only
// the pages tell.
struct OggEnding {
  bool whole = false;
  std::int64_t lastFrame = 0;
};

std::optional<OggEnding> ReadOggEnding(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size == 0) return std::nullopt;
  constexpr unsigned char kEndOfStream = 0x04;
  OggEnding ending;
  std::uintmax_t at = 0;
  for (bool first = true; at < size; first = false) {
    unsigned char header[27];
    unsigned char lacing[255];
    if (!in.read(reinterpret_cast<char*>(header), 27) || std::memcmp(header, "OggS", 4) != 0) {
      if (first) return std::nullopt;
      ending.whole = false;  // a page broken off, or bytes that are no page
      return ending;
    }
    const int segments = header[26];
    std::uintmax_t body = 0;
    if (!in.read(reinterpret_cast<char*>(lacing), segments)) at = size + 1;
    for (int i = 0; i < segments && at <= size; ++i) body += lacing[i];
    at += 27 + static_cast<std::uintmax_t>(segments) + body;
    if (at > size) {
      ending.whole = false;
      return ending;
    }
    ending.whole = (header[5] & kEndOfStream) != 0;
    const auto granule = static_cast<std::int64_t>(Le(header + 6, 4) | (std::uint64_t{Le(header + 10, 4)} << 32));
    if (granule > 0) ending.lastFrame = granule;
    in.seekg(static_cast<std::streamoff>(at));
  }
  return ending;
}

}  // namespace

std::string SoundData::CutOggMessage(const std::filesystem::path& file, std::int64_t frames) {
  return "sound file " + file.string() + " is cut short: its Ogg stream breaks off without its last page, after " +
         std::to_string(frames) + " frames";
}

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
  info.cutShort = false;
  if (auto ogg = ReadOggEnding(file); ogg && !ogg->whole) {
    info.cutShort = true;
    // Its length reads as unknown: it lasts as far as its pages go.
    info.frames = std::min<std::int64_t>(sf.frames, ogg->lastFrame);
  }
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
  // A cut Ogg file's length reads as unknown (the largest count).
  const std::optional<OggEnding> ogg = ReadOggEnding(file);
  const sf_count_t expected = ogg && !ogg->whole ? std::min<sf_count_t>(sf.frames, ogg->lastFrame) : sf.frames;
  out.reserve(static_cast<size_t>(std::clamp<sf_count_t>(expected, 0, sf_count_t{1} << 24)) * 2);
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
  const auto decoded = static_cast<std::int64_t>(out.size() / 2);
  if (auto announced = AnnouncedFrames(file); announced && decoded < *announced)
    Log::Warning("sound file " + file.string() + " is cut short: " + std::to_string(decoded) + " of the " +
                 std::to_string(*announced) + " frames its header announces are there");
  else if (ogg && !ogg->whole)
    Log::Warning(CutOggMessage(file, decoded));
  return std::make_shared<const SoundData>(sf.samplerate, std::move(out));
}

}  // namespace engine
