/*
 * Keeps weak references to streams and fills their rings, either on its own thread or on the
 * caller's. A stream leaves the list once its owners have let it go.
 */
#include "engine/audio/SoundStreamer.h"

#include <chrono>

namespace engine {

SoundStreamer::~SoundStreamer() { StopThread(); }

void SoundStreamer::Add(const std::shared_ptr<SoundStream>& stream) {
  {
    std::lock_guard lock(mutex_);
    streams_.push_back(stream);
    added_ = true;
  }
  wake_.notify_one();
}

void SoundStreamer::ServiceAll() {
  std::vector<std::shared_ptr<SoundStream>> live;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(streams_, [](const std::weak_ptr<SoundStream>& w) { return w.expired(); });
    live.reserve(streams_.size());
    for (auto& w : streams_)
      if (auto s = w.lock()) live.push_back(std::move(s));
  }
  // Decoding runs outside the lock, so Add does not wait for file reads.
  for (auto& s : live) s->Service();
}

void SoundStreamer::StartThread() {
  if (thread_.joinable()) return;
  quit_ = false;
  thread_ = std::thread([this] { Run(); });
}

void SoundStreamer::StopThread() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SoundStreamer::Run() {
  for (;;) {
    ServiceAll();
    std::unique_lock lock(mutex_);
    // The added_ flag keeps a stream added during ServiceAll from waiting out the 5 ms, as its
    // notification would find nobody waiting.
    wake_.wait_for(lock, std::chrono::milliseconds(5), [this] { return quit_ || added_; });
    if (quit_) return;
    added_ = false;
  }
}

}  // namespace engine
