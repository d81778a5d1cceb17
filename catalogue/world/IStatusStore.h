#pragma once
// The player's records as the story and world catalogues reach them: the
// keyed status sets and the live unlock record of the save layer, which sits
// above this library and installs its implementation at start-up (after the
// save data have loaded). Until then there is no store: every status lookup
// finds none and nothing can be granted.
#include "catalogue/story/IConversationStatus.h"
#include "catalogue/world/IEventStatus.h"
#include "catalogue/world/IItemStatus.h"
#include "catalogue/world/IMapStatus.h"
#include "catalogue/world/IOrdealStatus.h"
#include "catalogue/world/IRewardStatus.h"
#include "catalogue/world/ITpProductStatus.h"
#include "catalogue/world/IUnlockData.h"
#include "engine/core/TypeInfo.h"

namespace ID {
class ConversationID;
class EventID;
class ItemID;
class MapID;
class OrdealID;
class RewardID;
class TpProductID;
}  // namespace ID

namespace UserDatas {

class IStatusStore {
  TW_INTERFACE(IStatusStore, "UserDatas.IStatusStore")

 public:
  virtual ~IStatusStore() = default;

  // Each Load is its keyed set's Load with creation not allowed: the cached
  // record, else the one read from the value's file (then cached), else none.
  virtual IConversationStatus* LoadConversationStatus(ID::ConversationID id) = 0;
  virtual IEventStatus* LoadEventStatus(ID::EventID id) = 0;
  virtual IMapStatus* LoadMapStatus(ID::MapID id) = 0;
  virtual IOrdealStatus* LoadOrdealStatus(ID::OrdealID id) = 0;
  virtual IRewardStatus* LoadRewardStatus(ID::RewardID id) = 0;
  virtual IItemStatus* LoadItemStatus(ID::ItemID id) = 0;
  virtual ITpProductStatus* LoadTpProductStatus(ID::TpProductID id) = 0;
  // Writes the cached status record of the item to its file.
  virtual void SaveItemStatus(ID::ItemID id) = 0;
  // The live unlock record; none before it has loaded.
  virtual IUnlockData* Unlock() = 0;

  // The store the catalogues use; nullptr removes it. The installer keeps it
  // alive while installed.
  static void Install(IStatusStore* store);
  static IStatusStore* Installed();
};

}  // namespace UserDatas
