#pragma once
// One asynchronous request of the asset store: a single asset or a list.
// The store finishes it on the main thread; completion callbacks then run in
// the order they were added. Handles (AssetHandle, AssetListHandle) share it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Routine.h"

namespace engine {

class TypeInfo;

enum class AssetStatus { None, Succeeded, Failed };

class AssetOperation : public CustomYieldInstruction {
 public:
  AssetOperation(std::string key, const TypeInfo& requested) : key_(std::move(key)), requested_(&requested) {}

  // The address, label or resource path asked for, and the type asked for.
  const std::string& Key() const { return key_; }
  const TypeInfo& RequestedType() const { return *requested_; }

  // Done once finished (or released); a routine yielding it waits until then.
  bool IsDone() const { return done_ || released_; }
  bool KeepWaiting() const override { return !IsDone(); }
  AssetStatus Status() const { return status_; }
  float PercentComplete() const { return percent_; }
  // Why it failed (empty on success).
  const std::string& Error() const { return error_; }
  const std::vector<std::shared_ptr<Asset>>& Results() const { return results_; }

  // Runs cb when the request finishes; at once when it already has.
  void AddCompleted(std::function<void()> cb);

  // The requester is done with it: results and pending callbacks are dropped.
  void Release();
  bool IsReleased() const { return released_; }

  // Store side.
  void SetPercent(float percent) { percent_ = percent; }
  void AddResult(std::shared_ptr<Asset> asset) { results_.push_back(std::move(asset)); }
  void Finish(AssetStatus status, std::string error = {});

 private:
  std::string key_;
  const TypeInfo* requested_;
  bool done_ = false;
  bool released_ = false;
  AssetStatus status_ = AssetStatus::None;
  float percent_ = 0;
  std::string error_;
  std::vector<std::shared_ptr<Asset>> results_;
  std::vector<std::function<void()>> completed_;
};

}  // namespace engine
