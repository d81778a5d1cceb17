#pragma once
// The result of an asynchronous service call.
//
// A call returns a ServiceTask at once; the provider completes it later, on
// the main thread (local providers in the next frame), with a value or an
// error. Callers poll IsDone, add a completion callback, or wait in a
// routine: `co_yield task.Wait();`. Real providers can replace the local
// ones without any change to the callers.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {

TW_ENUM(ServiceErrorCode, None, Network, InvalidArgument, NotSignedIn, WrongCredentials, EmailInUse, WeakPassword,
        NotFound, Storage, Internal)

struct ServiceError {
  ServiceErrorCode code = ServiceErrorCode::None;
  std::string message;
};

// Thrown by a provider's work to fail its task with a code.
struct ServiceException : std::runtime_error {
  ServiceException(ServiceErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}
  ServiceErrorCode code;
};

template <class T>
class ServiceTaskSource;

template <class T>
class ServiceTask {
 public:
  using Callback = std::function<void(const ServiceTask&)>;

  ServiceTask() = default;  // no call: not valid, never done

  bool IsValid() const { return static_cast<bool>(state_); }
  bool IsDone() const { return state_ && state_->done; }
  bool IsSucceeded() const { return IsDone() && state_->value.has_value(); }
  bool IsFailed() const { return IsDone() && !state_->value.has_value(); }

  // The value of a succeeded call; InvalidOperationException otherwise.
  const T& Result() const {
    if (!IsSucceeded()) throw InvalidOperationException("the service call has not succeeded");
    return *state_->value;
  }
  // The error of a failed call (code None while it runs or after success).
  const ServiceError& Error() const {
    static const ServiceError none{};
    return IsFailed() ? state_->error : none;
  }

  // Runs callback once the call is done, on the main thread; at once when it already is.
  void OnCompleted(Callback callback) const {
    if (!state_ || !callback) return;
    if (state_->done) {
      callback(*this);
      return;
    }
    state_->callbacks.push_back(std::move(callback));
  }

  // A wait for routines: keeps waiting until the call is done.
  std::shared_ptr<CustomYieldInstruction> Wait() const {
    struct Waiter : CustomYieldInstruction {
      std::shared_ptr<const State> state;
      bool KeepWaiting() const override { return state && !state->done; }
    };
    auto w = std::make_shared<Waiter>();
    w->state = state_;
    return w;
  }

 private:
  friend class ServiceTaskSource<T>;
  struct State {
    bool done = false;
    std::optional<T> value;
    ServiceError error;
    std::vector<Callback> callbacks;
  };
  explicit ServiceTask(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

// A call that gives no value back.
using ServiceCall = ServiceTask<std::monostate>;

// The provider's side of a task. Completes it once; later completions are ignored.
template <class T>
class ServiceTaskSource {
 public:
  ServiceTaskSource() : state_(std::make_shared<typename ServiceTask<T>::State>()) {}

  ServiceTask<T> Task() const { return ServiceTask<T>(state_); }

  void Succeed(T value) {
    if (state_->done) return;
    state_->value = std::move(value);
    Finish();
  }
  void Fail(ServiceError error) {
    if (state_->done) return;
    state_->error = std::move(error);
    Finish();
  }

 private:
  void Finish() {
    state_->done = true;
    auto callbacks = std::move(state_->callbacks);
    ServiceTask<T> task(state_);
    for (auto& cb : callbacks) {
      // One failing listener must not keep the others from hearing of the result.
      try {
        cb(task);
      } catch (const std::exception& e) {
        Log::Error(std::string("service completion callback failed: ") + e.what());
      }
    }
  }
  std::shared_ptr<typename ServiceTask<T>::State> state_;
};

}  // namespace engine
