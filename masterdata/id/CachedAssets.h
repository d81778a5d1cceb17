#pragma once
// The process-wide asset cache as the master data reads it: a lookup by
// address and asset type that never loads and never fails, and a load that
// a routine can wait for. The cache itself belongs to the scene-flow layer
// above, which installs both at start-up; until then every lookup finds
// nothing and a load gives no routine (nothing to wait for).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"

namespace ID {

class CachedAssets {
 public:
  // The cached object stored under the address for that type, or none.
  using Lookup = std::function<std::shared_ptr<engine::Object>(std::string_view address, const engine::TypeInfo& type)>;
  // Starts loading the asset into the cache; the routine ends once the load
  // has finished (whether or not it succeeded).
  using Loader = std::function<engine::Routine(std::string_view address, const engine::TypeInfo& type)>;

  static void SetLookup(Lookup lookup);
  static void SetLoader(Loader loader);

  // The cached asset of type TAsset at the address; none when nothing of that
  // type is cached there.
  template <class TAsset>
  static std::shared_ptr<TAsset> Get(std::string_view address) {
    return std::dynamic_pointer_cast<TAsset>(Find(address, TAsset::StaticType()));
  }

  // Loads the asset of type TAsset at the address into the cache; yield the
  // routine to wait for the load. Without a loader nothing is loaded and the
  // routine is empty (IsValid false, IsDone true).
  template <class TAsset>
  static engine::Routine Load(std::string_view address) {
    return Load(address, TAsset::StaticType());
  }
  static engine::Routine Load(std::string_view address, const engine::TypeInfo& type);

 private:
  static std::shared_ptr<engine::Object> Find(std::string_view address, const engine::TypeInfo& type);
};

}  // namespace ID
