#pragma once
// The load handle the asset cache hands out: the store's request of one typed
// key, with the result read from the cache, so scene-object templates and
// assets answer alike. A handle without a request is a load that was refused
// (a type clash or an error while starting it): it counts as finished and
// failed, so waiters over it never hang.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetHandle.h"

class AssetsCache;

template <class TAsset>
class AssetsCacheHandle {
 public:
  AssetsCacheHandle() = default;
  AssetsCacheHandle(std::shared_ptr<engine::AssetOperation> op, std::string address)
      : op_(std::move(op)), address_(std::move(address)) {}

  // Holds a store request (false for a refused load).
  bool IsValid() const { return static_cast<bool>(op_); }
  bool IsDone() const { return !op_ || op_->IsDone(); }
  engine::AssetStatus Status() const { return op_ ? op_->Status() : engine::AssetStatus::Failed; }
  float PercentComplete() const { return op_ ? op_->PercentComplete() : 1.0f; }
  const std::string& Address() const { return address_; }
  // The cached asset of the key; none while pending, after a failure or for a refused load.
  std::shared_ptr<TAsset> Result() const;

  // Called when the request finishes, at once when it has (and for a refused load).
  void OnCompleted(std::function<void(const AssetsCacheHandle&)> cb) const {
    if (!cb) return;
    if (!op_) {
      cb(*this);
      return;
    }
    op_->AddCompleted([op = std::weak_ptr<engine::AssetOperation>(op_), address = address_, cb = std::move(cb)] {
      cb(AssetsCacheHandle(op.lock(), address));
    });
  }

  std::shared_ptr<engine::CustomYieldInstruction> YieldInstruction() const {
    return op_ ? std::shared_ptr<engine::CustomYieldInstruction>(op_) : engine::asset_detail::Finished();
  }
  const std::shared_ptr<engine::AssetOperation>& Operation() const { return op_; }

 private:
  std::shared_ptr<engine::AssetOperation> op_;
  std::string address_;
};
