#include "engine/assets/AssetOperation.h"

#include <utility>

#include "engine/core/Guard.h"

namespace engine {

void AssetOperation::AddCompleted(std::function<void()> cb) {
  if (!cb || released_) return;
  if (done_) {
    RunGuarded(cb);
    return;
  }
  completed_.push_back(std::move(cb));
}

void AssetOperation::Release() {
  released_ = true;
  results_.clear();
  // Callbacks may hold handles of this very operation; dropping them breaks the cycle.
  auto dropped = std::exchange(completed_, {});
}

void AssetOperation::Finish(AssetStatus status, std::string error) {
  if (done_ || released_) return;
  done_ = true;
  status_ = status;
  error_ = std::move(error);
  percent_ = 1;
  // Callbacks added while these run (to a done operation) run at once.
  auto callbacks = std::exchange(completed_, {});
  for (auto& cb : callbacks) {
    if (released_) break;
    RunGuarded(cb);
  }
}

}  // namespace engine
