#pragma once
// A sound streamed from its file: a reader fills a ring of stereo frames
// ahead of the mixer, which only ever reads. One producer (the streaming
// thread, or the null device on the main thread), one consumer (the mixer).
//
// Frames are numbered from the start of the file and keep counting through
// loops, so frame k of a looping stream is file frame k mod length.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/SoundData.h"

struct sf_private_tag;

namespace engine {

class SoundStream {
 public:
  static constexpr std::int64_t kCapacity = std::int64_t{1} << 16;  // frames in the ring

  SoundStream(std::filesystem::path file, SoundFileInfo info, std::int64_t firstFrame, bool loop);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  int SampleRate() const { return rate_; }
  bool Loop() const { return loop_; }

  // Producer: opens the file on first use and fills the ring as far as it can.
  void Service();

  // Consumer.
  bool Ready() const { return ready_.load(std::memory_order_acquire); }
  bool Failed() const { return failed_.load(std::memory_order_acquire); }
  // Frames [k, k + count) lie contiguous in the ring; none (count 0) when k is
  // not decoded yet or lies past the end.
  const float* Span(std::int64_t k, std::int64_t& count) const;
  // Frame k, when it is decoded; beyond a non-looping end, silence.
  bool Frame(std::int64_t k, float& left, float& right) const;
  // Frames before k are no longer needed.
  void Release(std::int64_t k) { read_.store(k, std::memory_order_release); }
  // First frame past the sound (none for a loop): lowered when the file turns
  // out shorter than its header said, or cannot be read at all.
  std::int64_t End() const { return end_.load(std::memory_order_acquire); }

 private:
  bool Open();
  void Fail();

  std::filesystem::path file_;
  SoundFileInfo info_;  // producer's own copy
  const int rate_;
  const bool loop_;
  const std::int64_t first_;
  sf_private_tag* sf_ = nullptr;
  std::int64_t fileCursor_ = 0;   // producer: next file frame to read
  std::vector<float> ring_;
  std::vector<float> scratch_;
  std::atomic<std::int64_t> write_;  // frames below are decoded
  std::atomic<std::int64_t> read_;   // frames below are free
  std::atomic<std::int64_t> end_;
  std::atomic<bool> ready_{false};
  std::atomic<bool> failed_{false};
  bool opened_ = false;
};

}  // namespace engine
