#pragma once
// How the asset store turns one kind of file into assets. A catalog entry's
// type names a kind ("Sprite", "Layout" ...) or, for data assets, a registered
// asset type ("SO.LaneSO"). Modules may add kinds with AssetStore::RegisterKind.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset;
class AssetStore;
class TypeInfo;
struct CatalogEntry;

// What a loader is given: the entry and the file it names.
struct AssetSource {
  AssetStore& store;
  const CatalogEntry& entry;
  std::string path;  // absolute path of entry.file

  // The whole file; false (with the reason) when it cannot be read.
  bool ReadText(std::string& out, std::string& error) const;
};

struct AssetKind {
  std::string name;
  // The asset types it can give; the first is what a load as engine.Asset gives.
  std::vector<const TypeInfo*> produces;
  // Reads the file as `as` (one of produces); none with the reason in error.
  std::function<std::shared_ptr<Asset>(const AssetSource& source, const TypeInfo& as, std::string& error)> load;
};

}  // namespace engine
