/*
 * Collects work from other code under a mutex and runs it once per frame from an input-poll hook.
 */
#include "engine/services/MainThreadQueue.h"

namespace engine {

MainThreadQueue::MainThreadQueue(Runtime& runtime) : runtime_(runtime) {
  hook_ = runtime_.AddPhaseHook(FramePhase::InputPoll, [this] { Run(); });
}

// The hook captures this, so it must go before the queue does.
MainThreadQueue::~MainThreadQueue() { runtime_.RemovePhaseHook(hook_); }

MainThreadQueue& MainThreadQueue::Get() {
  Runtime* rt = Runtime::Current();
  if (!rt) throw InvalidOperationException("no runtime is running");
  return rt->Service<MainThreadQueue>();
}

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(fn));
}

void MainThreadQueue::Run() {
  std::vector<std::function<void()>> now;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock and running outside it lets the work call Post without deadlocking.
    now.swap(pending_);
  }
  // Work posted while these run waits for the next frame.
  for (auto& fn : now) {
    try {
      fn();
    } catch (const std::exception& e) {
      // Logged here so that one failure does not stop the remaining work.
      Log::Error(std::string("main-thread work failed: ") + e.what());
    }
  }
}

}  // namespace engine
