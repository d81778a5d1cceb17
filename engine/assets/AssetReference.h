#pragma once
// A reference to one addressable asset, as content stores it: the asset's
// identifier. In this store an asset is identified by its address, so the
// identifier is also the key the store loads it by (the runtime key).
//
// In content a reference is the address text; null or "" is a reference
// without an asset.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Serialize.h"

namespace engine {

class Sprite;

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}

  const std::string& AssetGUID() const { return guid_; }
  // The key the store loads the asset by, and that loaded things are filed under.
  const std::string& RuntimeKey() const { return guid_; }
  // The reference names an asset at all.
  bool RuntimeKeyIsValid() const { return !guid_.empty(); }

  friend bool operator==(const AssetReference& a, const AssetReference& b) { return a.guid_ == b.guid_; }

 private:
  std::string guid_;
};

// A reference to an asset of type T.
template <class T>
class AssetReferenceT : public AssetReference {
 public:
  using AssetReference::AssetReference;

  // A load of the referenced asset, as Assets::LoadAsync gives it.
  AssetHandle<T> LoadAssetAsync() const { return Assets::LoadAsync<T>(RuntimeKey()); }
};

using AssetReferenceSprite = AssetReferenceT<Sprite>;

void ReadJson(const nlohmann::json& j, AssetReference& out, SerializeContext& ctx);
void WriteJson(nlohmann::json& j, const AssetReference& v);

}  // namespace engine
