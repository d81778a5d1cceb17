#pragma once
// Handles of asset store requests. A handle is a shared reference to one
// request: copies see the same request, Release ends it for all of them.
// A routine can wait for a handle directly: co_yield handle;
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetOperation.h"

namespace engine {

namespace asset_detail {
// A wait that is already over, for handles without a request.
std::shared_ptr<CustomYieldInstruction> Finished();
const std::string& NoError();
}  // namespace asset_detail

template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<AssetOperation> op) : op_(std::move(op)) {}

  // Holds a request that has not been released.
  bool IsValid() const { return op_ && !op_->IsReleased(); }
  bool IsDone() const { return !op_ || op_->IsDone(); }
  AssetStatus Status() const { return op_ ? op_->Status() : AssetStatus::None; }
  // The loaded asset; none while pending, after a failure or after Release.
  std::shared_ptr<T> Result() const {
    if (!op_ || op_->Results().empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(op_->Results().front());
  }
  float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
  const std::string& Error() const { return op_ ? op_->Error() : asset_detail::NoError(); }

  // Called on the main thread when the request finishes (succeeded or failed),
  // in the order added; at once when it already has.
  void OnCompleted(std::function<void(const AssetHandle&)> cb) const {
    if (!op_ || !cb) return;
    op_->AddCompleted([op = op_, cb = std::move(cb)] { cb(AssetHandle(op)); });
  }
  void Release() {
    if (op_) op_->Release();
  }

  std::shared_ptr<CustomYieldInstruction> YieldInstruction() const {
    return op_ ? std::shared_ptr<CustomYieldInstruction>(op_) : asset_detail::Finished();
  }
  const std::shared_ptr<AssetOperation>& Operation() const { return op_; }
  // The same request seen as a handle of another asset type.
  template <class U>
  AssetHandle<U> As() const {
    return AssetHandle<U>(op_);
  }

 private:
  std::shared_ptr<AssetOperation> op_;
};

// A request for every asset that carries a label, in catalog order.
template <class T>
class AssetListHandle {
 public:
  AssetListHandle() = default;
  explicit AssetListHandle(std::shared_ptr<AssetOperation> op) : op_(std::move(op)) {}

  bool IsValid() const { return op_ && !op_->IsReleased(); }
  bool IsDone() const { return !op_ || op_->IsDone(); }
  AssetStatus Status() const { return op_ ? op_->Status() : AssetStatus::None; }
  // The assets delivered so far, in catalog order.
  std::vector<std::shared_ptr<T>> Result() const {
    std::vector<std::shared_ptr<T>> out;
    if (!op_) return out;
    for (auto& a : op_->Results())
      if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
    return out;
  }
  // Fraction of the label's assets finished.
  float PercentComplete() const { return op_ ? op_->PercentComplete() : 0.0f; }
  const std::string& Error() const { return op_ ? op_->Error() : asset_detail::NoError(); }

  void OnCompleted(std::function<void(const AssetListHandle&)> cb) const {
    if (!op_ || !cb) return;
    op_->AddCompleted([op = op_, cb = std::move(cb)] { cb(AssetListHandle(op)); });
  }
  void Release() {
    if (op_) op_->Release();
  }

  std::shared_ptr<CustomYieldInstruction> YieldInstruction() const {
    return op_ ? std::shared_ptr<CustomYieldInstruction>(op_) : asset_detail::Finished();
  }
  const std::shared_ptr<AssetOperation>& Operation() const { return op_; }

 private:
  std::shared_ptr<AssetOperation> op_;
};

}  // namespace engine
