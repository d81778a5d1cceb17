#include "masterdata/id/CachedAssets.h"

namespace ID {
namespace {

CachedAssets::Lookup& Installed() {
  static CachedAssets::Lookup lookup;
  return lookup;
}

}  // namespace

void CachedAssets::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

std::shared_ptr<engine::Object> CachedAssets::Find(std::string_view address, const engine::TypeInfo& type) {
  const Lookup& lookup = Installed();
  return lookup ? lookup(address, type) : nullptr;
}

}  // namespace ID
