#pragma once
// Loading addressable assets by address or label, typed:
//
//   auto handle = engine::Assets::LoadAsync<engine::Sprite>("u000/Jacket");
//   handle.OnCompleted([](const auto& h) { if (h.Status() == engine::AssetStatus::Succeeded) use(h.Result()); });
//   co_yield handle;   // or poll handle.IsDone() once a frame
//   handle.Release();
//
// T is engine::Asset for any asset, or an asset type; entries that cannot give
// a T fail (by address) or are passed over (by label).
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetStore.h"

namespace engine {

namespace asset_detail {
// A request that failed at once because no runtime is running.
std::shared_ptr<AssetOperation> NoStore(const std::string& key, const TypeInfo& type);
}  // namespace asset_detail

class Assets {
 public:
  template <class T = Asset>
  static AssetHandle<T> LoadAsync(const std::string& address) {
    AssetStore* store = AssetStore::Current();
    return AssetHandle<T>(store ? store->LoadAsync(address, T::StaticType())
                                : asset_detail::NoStore(address, T::StaticType()));
  }

  // Every asset of the label that can give a T, in catalog order; perAsset
  // (may be empty) is called with each as it arrives.
  template <class T = Asset>
  static AssetListHandle<T> LoadLabelAsync(const std::string& label,
                                           std::function<void(const std::shared_ptr<T>&)> perAsset = {}) {
    AssetStore* store = AssetStore::Current();
    if (!store) return AssetListHandle<T>(asset_detail::NoStore(label, T::StaticType()));
    std::function<void(const std::shared_ptr<Asset>&)> each;
    if (perAsset)
      each = [perAsset = std::move(perAsset)](const std::shared_ptr<Asset>& a) {
        if (auto t = std::dynamic_pointer_cast<T>(a)) perAsset(t);
      };
    return AssetListHandle<T>(store->LoadLabelAsync(label, T::StaticType(), std::move(each)));
  }
};

}  // namespace engine
