#include "masterdata/id/CachedAssets.h"

namespace ID {
namespace {

CachedAssets::Lookup& InstalledLookup() {
  static CachedAssets::Lookup lookup;
  return lookup;
}

CachedAssets::Loader& InstalledLoader() {
  static CachedAssets::Loader loader;
  return loader;
}

}  // namespace

void CachedAssets::SetLookup(Lookup lookup) { InstalledLookup() = std::move(lookup); }
void CachedAssets::SetLoader(Loader loader) { InstalledLoader() = std::move(loader); }

std::shared_ptr<engine::Object> CachedAssets::Find(std::string_view address, const engine::TypeInfo& type) {
  const Lookup& lookup = InstalledLookup();
  return lookup ? lookup(address, type) : nullptr;
}

engine::Routine CachedAssets::Load(std::string_view address, const engine::TypeInfo& type) {
  // No routine is made here: this library is also built where coroutines
  // cannot be compiled (the fuzz build).
  const Loader& loader = InstalledLoader();
  if (!loader) return {};
  return loader(address, type);
}

}  // namespace ID
