#pragma once
// Keeps every streamed voice's ring filled. With a real device a thread of its
// own does it every few milliseconds; the null device calls ServiceAll itself
// before each pass, so headless runs stay deterministic.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/SoundStream.h"

namespace engine {

class SoundStreamer {
 public:
  SoundStreamer() = default;
  ~SoundStreamer();
  SoundStreamer(const SoundStreamer&) = delete;
  SoundStreamer& operator=(const SoundStreamer&) = delete;

  void Add(const std::shared_ptr<SoundStream>& stream);
  // Fills every live stream once, on the caller's thread.
  void ServiceAll();
  void StartThread();
  void StopThread();
  bool Threaded() const { return thread_.joinable(); }

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::weak_ptr<SoundStream>> streams_;
  std::thread thread_;
  bool quit_ = false;
  bool added_ = false;
};

}  // namespace engine
