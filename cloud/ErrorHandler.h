#pragma once
// Texts and dialogs for failed account requests.
#include <string>

#include "engine/core/Routine.h"
#include "engine/services/ServiceTask.h"

class OkDialog;

namespace CloudSync {

class ErrorHandler {
 public:
  ErrorHandler() = delete;

  // The player-facing text of the error, also written to the log.
  static std::string GetErrorMessage(const engine::ServiceError& error);
  template <class T>
  static std::string GetErrorMessage(const engine::ServiceTask<T>& task) {
    return GetErrorMessage(task.Error());
  }

  static OkDialog* CreateErrorDialog(const engine::ServiceError& error);
  template <class T>
  static OkDialog* CreateErrorDialog(const engine::ServiceTask<T>& task) {
    return CreateErrorDialog(task.Error());
  }

  // Shows the error and waits until the player has read it; ends at once
  // without an error.
  static engine::Routine WaitError(engine::ServiceError error);
  // For a failed task: the busy overlay goes out first. A task that has not
  // failed ends at once.
  template <class T>
  static engine::Routine WaitError(const engine::ServiceTask<T>& task) {
    return WaitFailed(task.IsFailed(), task.Error());
  }

 private:
  static engine::Routine WaitFailed(bool failed, engine::ServiceError error);
};

}  // namespace CloudSync
