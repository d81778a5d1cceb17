#pragma once
// The reading context of content files that are not scene trees (data
// assets, catalog settings): asset fields load through the store.
#include <string>

#include "engine/core/Serialize.h"

namespace engine {

class AssetStore;

class ContentContext : public SerializeContext {
 public:
  ContentContext(AssetStore& store, std::string from) : store_(store) { source = std::move(from); }
  std::shared_ptr<Asset> LoadAsset(const std::string& address, const TypeInfo& type) override;

 private:
  AssetStore& store_;
};

}  // namespace engine
