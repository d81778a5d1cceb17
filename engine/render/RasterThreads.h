#pragma once
// A few threads kept for the life of a drawing device that draw the bands of
// one batch beside the calling thread. Starting threads for every batch
// cost more than a small batch's pixels, and bands handed out one at a time
// keep the others going when one thread is held up on a busy machine.
#include <memory>

namespace engine {

class RasterThreads {
 public:
  // Up to `helpers` threads beside the caller; fewer when no more can be had.
  explicit RasterThreads(int helpers);
  ~RasterThreads();
  RasterThreads(const RasterThreads&) = delete;
  RasterThreads& operator=(const RasterThreads&) = delete;

  int Helpers() const;
  // Calls job(i) once for every i in 0 .. count - 1, on the helpers and the
  // calling thread in any order; returns when all have returned. Jobs must
  // not throw. One caller at a time.
  template <class Job>
  void Run(int count, Job& job) {
    RunJobs(count, [](void* j, int i) { (*static_cast<Job*>(j))(i); }, &job);
  }

 private:
  void RunJobs(int count, void (*call)(void*, int), void* job);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
