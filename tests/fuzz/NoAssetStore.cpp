// The save and layout target opens no content folder: an asset a layout names
// is none, as it is when it cannot be found.
#include "engine/assets/AssetStore.h"

namespace engine {

AssetStore::~AssetStore() = default;  // the vtable and type of the store live here
AssetStore* AssetStore::Current() { return nullptr; }
std::shared_ptr<Asset> AssetStore::LoadNow(const std::string&, const TypeInfo&, const std::string&) { return nullptr; }

}  // namespace engine
