#pragma once
// Resources packed with the program, by path under Resources/ without the
// extension ("ID/ResourceRecords"). Load is synchronous (none, logged, when it
// fails); LoadAsync finishes like an asset request.
#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace engine {

class Resources {
 public:
  template <class T = Asset>
  static std::shared_ptr<T> Load(const std::string& path) {
    AssetStore* store = AssetStore::Current();
    if (!store) return nullptr;
    return std::dynamic_pointer_cast<T>(store->LoadResource(path, T::StaticType()));
  }

  template <class T = Asset>
  static AssetHandle<T> LoadAsync(const std::string& path) {
    AssetStore* store = AssetStore::Current();
    return AssetHandle<T>(store ? store->LoadResourceAsync(path, T::StaticType())
                                : asset_detail::NoStore(path, T::StaticType()));
  }
};

}  // namespace engine
