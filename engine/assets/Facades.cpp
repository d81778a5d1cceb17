/*
 * Answers asset and scene requests made while no store is current. Instead of null, callers get an
 * operation already finished as failed, so their usual waiting and completion code still works.
 */
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoading.h"
#include "engine/core/Log.h"

namespace engine {

namespace asset_detail {

std::shared_ptr<CustomYieldInstruction> Finished() {
  // Built on the first call and shared afterwards; its condition is already true.
  static const std::shared_ptr<CustomYieldInstruction> done = WaitUntil([] { return true; });
  return done;
}

const std::string& NoError() {
  // Static, so the returned reference stays valid.
  static const std::string none;
  return none;
}

std::shared_ptr<AssetOperation> NoStore(const std::string& key, const TypeInfo& type) {
  auto op = std::make_shared<AssetOperation>(key, type);
  std::string error = "'" + key + "' cannot be loaded: no runtime is running";
  Log::Error("Asset load failed: " + error);
  // Finishing before the return means no caller sees this operation pending.
  op->Finish(AssetStatus::Failed, error);
  return op;
}

}  // namespace asset_detail

std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (AssetStore* store = AssetStore::Current()) return store->LoadSceneAsync(name, mode);
  auto op = std::make_shared<SceneLoadOperation>(name, mode);
  Log::Error("Scene '" + name + "' couldn't be loaded: no runtime is running");
  op->Finish(nullptr, "no runtime is running");
  return op;
}

}  // namespace engine
