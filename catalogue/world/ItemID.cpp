// The members of ID::ItemID beyond the pattern: the number owned.
#include "masterdata/ids/ItemID.h"

#include "catalogue/world/IStatusStore.h"

namespace ID {

UserDatas::IItemStatus* ItemID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadItemStatus(*this) : nullptr;
}

}  // namespace ID
