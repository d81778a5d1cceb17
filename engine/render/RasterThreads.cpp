#include "engine/render/RasterThreads.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

// Jobs are taken under the lock, so a helper that wakes late finds the round
// over (nothing left to take) rather than a job of a round already returned.
struct RasterThreads::Impl {
  std::mutex mutex;
  std::condition_variable wake, done;
  std::vector<std::thread> threads;
  void (*call)(void*, int) = nullptr;
  void* job = nullptr;
  int count = 0, next = 0, finished = 0;
  bool stop = false;

  void Help() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || next < count; });
      if (stop) return;
      RunOne(lock);
    }
  }
  // Runs the next job of the round without the lock held.
  void RunOne(std::unique_lock<std::mutex>& lock) {
    const int i = next++;
    void (*c)(void*, int) = call;
    void* j = job;
    lock.unlock();
    c(j, i);
    lock.lock();
    if (++finished == count) done.notify_all();
  }
};

RasterThreads::RasterThreads(int helpers) : impl_(std::make_unique<Impl>()) {
  for (int i = 0; i < helpers; ++i) {
    try {
      impl_->threads.emplace_back([this] { impl_->Help(); });
    } catch (const std::system_error&) {
      break;  // the caller draws what the missing helpers would have
    }
  }
}

RasterThreads::~RasterThreads() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stop = true;
  }
  impl_->wake.notify_all();
  for (std::thread& t : impl_->threads) t.join();
}

int RasterThreads::Helpers() const { return static_cast<int>(impl_->threads.size()); }

void RasterThreads::RunJobs(int count, void (*call)(void*, int), void* job) {
  if (count <= 0) return;
  Impl& m = *impl_;
  std::unique_lock<std::mutex> lock(m.mutex);
  m.call = call;
  m.job = job;
  m.count = count;
  m.next = 0;
  m.finished = 0;
  if (count > 1) m.wake.notify_all();
  while (m.next < m.count) m.RunOne(lock);
  m.done.wait(lock, [&] { return m.finished == m.count; });
  m.count = 0;
  m.next = 0;
}

}  // namespace engine
