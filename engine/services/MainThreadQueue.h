#pragma once
// Work handed to the main thread, run at the start of the next frame.
//
// Service completions go through here, so that callbacks always run on the
// main thread and never inside the call that started them.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/ServiceTask.h"

namespace engine {

class MainThreadQueue : public RuntimeService {
 public:
  explicit MainThreadQueue(Runtime& runtime);
  ~MainThreadQueue() override;

  // The queue of the current runtime; InvalidOperationException without one.
  static MainThreadQueue& Get();

  // Runs fn in the input-poll phase of the next frame. May be called from any thread.
  void Post(std::function<void()> fn);

 private:
  void Run();
  Runtime& runtime_;
  int hook_;
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

// A task whose work runs on the main thread in the next frame. The work gives
// the value, or throws: ServiceException fails the task with its code, any
// other error with Internal.
template <class T, class Work>
ServiceTask<T> RunNextFrame(Work work) {
  ServiceTaskSource<T> source;
  MainThreadQueue::Get().Post([source, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_same_v<T, std::monostate>) {
        work();
        source.Succeed({});
      } else {
        source.Succeed(work());
      }
    } catch (const ServiceException& e) {
      source.Fail({e.code, e.what()});
    } catch (const std::exception& e) {
      source.Fail({ServiceErrorCode::Internal, e.what()});
    }
  });
  return source.Task();
}

}  // namespace engine
