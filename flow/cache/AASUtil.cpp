/*
 * Forwards the untemplated label load to the engine's asynchronous one, with engine::Asset as the
 * type.
 */
#include "flow/cache/AASUtil.h"

engine::AssetListHandle<engine::Asset> AASUtil::LoadLabel(
    const std::string& label, std::function<void(const std::shared_ptr<engine::Asset>&)> callback) {
  return engine::Assets::LoadLabelAsync<engine::Asset>(label, std::move(callback));
}
