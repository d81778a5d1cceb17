/*
 * Decodes a sound file through libsndfile into a ring of stereo floats that the mixer reads
 * without locks. The producer writes samples first and then moves write_; the consumer reads up to
 * write_ and moves read_ to give slots back. The file handle, cursor and info belong to the
 * producer alone.
 */
#include "engine/audio/SoundStream.h"

#include <sndfile.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {
// Works as a modulo because the capacity is a power of two: frame 65537 lands in slot 1.
constexpr std::int64_t kMask = SoundStream::kCapacity - 1;
constexpr sf_count_t kChunk = 4096;
}  // namespace

SoundStream::SoundStream(std::filesystem::path file, SoundFileInfo info, std::int64_t firstFrame, bool loop)
    : file_(std::move(file)),
      info_(info),
      rate_(info.sampleRate),
      loop_(loop),
      first_(firstFrame),
      write_(firstFrame),
      read_(firstFrame),
      end_(loop ? INT64_MAX : info.frames) {}

SoundStream::~SoundStream() {
  if (sf_) sf_close(sf_);
}

bool SoundStream::Open() {
  opened_ = true;
  SF_INFO sf{};
  sf_ = sf_open(file_.c_str(), SFM_READ, &sf);
  if (!sf_ || sf.channels <= 0 || sf.frames <= 0) return false;
  info_.channels = sf.channels;
  info_.frames = sf.frames;
  // Only a shorter file moves the end; a longer one still stops where the given info said.
  if (!loop_ && sf.frames < end_.load(std::memory_order_relaxed)) end_.store(sf.frames, std::memory_order_release);
  ring_.assign(static_cast<size_t>(kCapacity) * 2, 0.0f);
  scratch_.assign(static_cast<size_t>(kChunk) * static_cast<size_t>(sf.channels), 0.0f);
  // A loop may start beyond one length: frame 2500 of a 1000-frame file reads from 500 but keeps
  // its number 2500.
  fileCursor_ = loop_ ? first_ % info_.frames : first_;
  if (fileCursor_ < info_.frames && sf_seek(sf_, fileCursor_, SEEK_SET) < 0) return false;
  return true;
}

void SoundStream::Service() {
  if (failed_.load(std::memory_order_relaxed)) return;
  if (!opened_ && !Open()) {
    Fail();
    return;
  }
  const int ch = info_.channels;
  std::int64_t w = write_.load(std::memory_order_relaxed);
  for (;;) {
    // The acquire pairs with Release, so a slot is overwritten only after the mixer has let it go.
    std::int64_t free = kCapacity - (w - read_.load(std::memory_order_acquire));
    if (free <= 0) break;
    if (fileCursor_ >= info_.frames) {
      if (!loop_) break;  // the end: the consumer reads silence from here
      if (sf_seek(sf_, 0, SEEK_SET) < 0) {
        Fail();
        return;
      }
      fileCursor_ = 0;
    }
    // Never past the ring's wrap, so each chunk is one contiguous copy.
    sf_count_t want = static_cast<sf_count_t>(std::min({free, kChunk, info_.frames - fileCursor_}));
    sf_count_t got = sf_readf_float(sf_, scratch_.data(), want);
    if (got <= 0) {
      // Shorter than its header said: end (or loop) here.
      info_.frames = fileCursor_;
      // An empty loop would otherwise rewind and read nothing for ever.
      if (info_.frames == 0) {
        Fail();
        return;
      }
      if (!loop_) {
        end_.store(w, std::memory_order_release);
        break;
      }
      continue;
    }
    for (sf_count_t i = 0; i < got; ++i) {
      const float* s = scratch_.data() + i * ch;
      float* d = ring_.data() + ((w + i) & kMask) * 2;
      d[0] = s[0];
      d[1] = ch > 1 ? s[1] : s[0];
    }
    fileCursor_ += got;
    w += got;
    // Published after the copy, so a reader that sees the new value also sees its samples.
    write_.store(w, std::memory_order_release);
  }
  ready_.store(true, std::memory_order_release);
}

void SoundStream::Fail() {
  // Frames already decoded stay playable and silence follows them. The end is stored before the
  // flags, so whoever sees failed or ready sees it too.
  end_.store(write_.load(std::memory_order_relaxed), std::memory_order_release);
  failed_.store(true, std::memory_order_release);
  ready_.store(true, std::memory_order_release);
}

const float* SoundStream::Span(std::int64_t k, std::int64_t& count) const {
  std::int64_t w = write_.load(std::memory_order_acquire);
  if (k >= w || k < read_.load(std::memory_order_relaxed)) {
    count = 0;
    return nullptr;
  }
  std::int64_t slot = k & kMask;
  // With k = 65000 and w = 66000 only 536 frames reach the ring's edge; the remaining 464 need a
  // second call from k = 65536.
  count = std::min(w - k, kCapacity - slot);
  return ring_.data() + slot * 2;
}

bool SoundStream::Frame(std::int64_t k, float& left, float& right) const {
  // Tested before write_, so frames past the end are silence, while false means not decoded yet.
  if (k >= end_.load(std::memory_order_acquire)) {
    left = right = 0;
    return true;
  }
  std::int64_t w = write_.load(std::memory_order_acquire);
  if (k >= w) return false;
  const float* d = ring_.data() + (k & kMask) * 2;
  left = d[0];
  right = d[1];
  return true;
}

}  // namespace engine
