#pragma once
// Asset operations of ID.IDExtensions for ID types that name one addressable
// asset per value (ID.IResourceID): read through the asset cache.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "masterdata/id/CachedAssets.h"
#include "masterdata/id/IResourceID.h"

namespace ID::IDExtensions {

// The asset of type TAsset cached at the value's address; none when nothing
// of that type is cached there.
template <class TAsset, IResourceID TID>
std::shared_ptr<TAsset> GetAsset(const TID& id) {
  return CachedAssets::Get<TAsset>(id.Address());
}

// The component TAsset of the scene object cached at the value's address;
// none when the object (or the component) is absent.
template <class TAsset, IResourceID TID>
TAsset* GetAssetComponent(const TID& id) {
  auto object = GetAsset<engine::GameObject>(id);
  return object ? object->template GetComponent<TAsset>() : nullptr;
}

// A clone, under parent, of the scene object cached at the value's address;
// returns the clone's component TAsset. Logs "<address> is null." at error
// level and returns none when the object or the component is missing.
template <class TAsset, IResourceID TID>
TAsset* AssetInstantiate(const TID& id, engine::Transform* parent) {
  std::string address = id.Address();
  auto object = CachedAssets::Get<engine::GameObject>(address);
  TAsset* component = object ? object->template GetComponent<TAsset>() : nullptr;
  if (!component) {
    engine::Log::Error(address + " is null.");
    return nullptr;
  }
  return engine::Instantiate(*component, parent);
}

}  // namespace ID::IDExtensions
