/*
 * Passes the catalogues' requests on to the singleton status set of each kind, and to the live
 * unlock record. It keeps no records itself, so each call asks the set again. The loads give out
 * bare pointers taken with get(), so holding one does not keep a record alive.
 */
#include "save/userdata/StatusStore.h"

#include "save/progress/ConversationStatusFiles.h"
#include "save/progress/EventStatusFiles.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/progress/RewardStatusFiles.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/unlock/UnlockData.h"

namespace UserDatas {

IConversationStatus* StatusStore::LoadConversationStatus(ID::ConversationID id) {
  return ConversationStatusFiles::Ins().Load(id, false).get();
}
IEventStatus* StatusStore::LoadEventStatus(ID::EventID id) { return EventStatusFiles::Ins().Load(id, false).get(); }
IMapStatus* StatusStore::LoadMapStatus(ID::MapID id) { return MapStatusFiles::Ins().Load(id, false).get(); }
IOrdealStatus* StatusStore::LoadOrdealStatus(ID::OrdealID id) { return OrdealStatusFiles::Ins().Load(id, false).get(); }
IRewardStatus* StatusStore::LoadRewardStatus(ID::RewardID id) { return RewardStatusFiles::Ins().Load(id, false).get(); }
IItemStatus* StatusStore::LoadItemStatus(ID::ItemID id) { return ItemStatusFiles::Ins().Load(id, false).get(); }
ITpProductStatus* StatusStore::LoadTpProductStatus(ID::TpProductID id) {
  return TpProductStatusFiles::Ins().Load(id, false).get();
}
void StatusStore::SaveItemStatus(ID::ItemID id) { ItemStatusFiles::Ins().Save(id); }
IUnlockData* StatusStore::Unlock() { return UnlockData::Ins(); }

void StatusStore::Install() {
  // Built on the first call and kept until the program ends, so the address handed over stays
  // valid. A repeated load installs the same object again.
  static StatusStore store;
  IStatusStore::Install(&store);
}

}  // namespace UserDatas
