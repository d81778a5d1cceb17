#pragma once
// The process-wide cache of addressable assets. Each typed key (address +
// "<" + the type's simple name + ">") is loaded once per run and handed to
// every caller; nothing is ever removed. Scene-object templates are asked
// for as engine::GameObject: the store's layout is built once into a
// template object that never wakes, and copies are made from it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "flow/cache/AssetsCacheHandle.h"
#include "masterdata/id/IResourceID.h"

class AssetsCache {
 public:
  AssetsCache() = delete;

  // A key's arrival: the cached object (none for a failed load).
  using Arrival = std::function<void(const std::shared_ptr<engine::Object>&)>;

  // Empties the cache; the start-up runs it once before the first scene.
  static void Initialize();

  template <class TAsset>
  static std::string GetKey(const std::string& address) {
    return address + "<" + TAsset::StaticType().Name() + ">";
  }

  // The key is cached (also after a failed load); false while pending.
  template <class TAsset>
  static bool Exist(const std::string& address) {
    return IsCached(GetKey<TAsset>(address));
  }

  // The cached asset; none when not cached, pending, or not a TAsset.
  // Templates come back unowned: the runtime owns every scene object.
  template <class TAsset>
  static std::shared_ptr<TAsset> Get(const std::string& address) {
    return std::dynamic_pointer_cast<TAsset>(Find(GetKey<TAsset>(address)));
  }

  // Loads the address as TAsset; act (may be empty) gets the asset once it
  // has arrived, before Load returns when it is cached already.
  template <class TAsset>
  static AssetsCacheHandle<TAsset> Load(const std::string& address,
                                        std::function<void(std::shared_ptr<TAsset>)> act = {}) {
    Arrival arrival;
    if (act)
      arrival = [act = std::move(act)](const std::shared_ptr<engine::Object>& o) {
        act(std::dynamic_pointer_cast<TAsset>(o));
      };
    return AssetsCacheHandle<TAsset>(LoadKey(address, TAsset::StaticType(), std::move(arrival)), address);
  }
  template <class TAsset, ID::IResourceID TID>
  static void Load(const TID& key, std::function<void(std::shared_ptr<TAsset>)> act = {}) {
    Load<TAsset>(key.Address(), std::move(act));
  }

  // Loads every address; ends once each has arrived (a failed one arrives
  // empty). partAct gets each asset as it arrives, compAct runs at the end.
  template <class TAsset>
  static engine::Routine LoadWait(std::vector<std::string> addresses,
                                  std::function<void()> compAct = {},
                                  std::function<void(std::shared_ptr<TAsset>)> partAct = {}) {
    Arrival part;
    if (partAct)
      part = [partAct = std::move(partAct)](const std::shared_ptr<engine::Object>& o) {
        partAct(std::dynamic_pointer_cast<TAsset>(o));
      };
    return LoadWaitKeys(std::move(addresses), TAsset::StaticType(), std::move(compAct), std::move(part));
  }
  template <class TAsset, ID::IResourceID TID>
  static engine::Routine LoadWait(const std::vector<TID>& keys) {
    std::vector<std::string> addresses;
    addresses.reserve(keys.size());
    for (const TID& k : keys) addresses.push_back(k.Address());
    return LoadWait<TAsset>(std::move(addresses));
  }

  // A copy of the cached template under parent; its TAsset component (the
  // object itself for engine::GameObject). None when the template is not
  // cached or the copy has no such component.
  template <class TAsset>
  static TAsset* Instantiate(const std::string& address, engine::Transform* parent) {
    engine::GameObject* copy = InstantiateTemplate(address, parent);
    if (!copy) return nullptr;
    if constexpr (std::is_same_v<TAsset, engine::GameObject>)
      return copy;
    else
      return copy->GetComponent<TAsset>();
  }

  // Over several batch loaders: the sum of their progress over the sum of
  // their handle counts; 1 when they hold no handle at all.
  template <class TRange>
  static float GetToalProgress(const TRange& loaders) {
    float total = 0;
    int count = 0;
    for (const auto& l : loaders) {
      total += l->ProgressTotal();
      count += l->HandleCount();
    }
    return count == 0 ? 1.0f : total / static_cast<float>(count);
  }

  // The untyped forms the typed ones use (also the master data's lookup).
  static bool IsCached(const std::string& key);
  static std::shared_ptr<engine::Object> Find(const std::string& key);
  static std::shared_ptr<engine::AssetOperation> LoadKey(const std::string& address, const engine::TypeInfo& type,
                                                         Arrival act);
  static engine::Routine LoadWaitKeys(std::vector<std::string> addresses, const engine::TypeInfo& type,
                                      std::function<void()> compAct, Arrival partAct);
  static engine::GameObject* InstantiateTemplate(const std::string& address, engine::Transform* parent);

  // Hands the cache's lookup and load to the master data (ID::CachedAssets).
  static void InstallLookup();
};

template <class TAsset>
std::shared_ptr<TAsset> AssetsCacheHandle<TAsset>::Result() const {
  if (!op_ || !op_->IsDone()) return nullptr;
  return AssetsCache::Get<TAsset>(address_);
}
