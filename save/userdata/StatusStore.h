#pragma once
// UserDatas.StatusStore: the keyed status sets and the live unlock record as
// the catalogues reach them (IStatusStore). The load of the user data
// installs it.
#include "catalogue/world/IStatusStore.h"

namespace UserDatas {

class StatusStore : public IStatusStore {
 public:
  IConversationStatus* LoadConversationStatus(ID::ConversationID id) override;
  IEventStatus* LoadEventStatus(ID::EventID id) override;
  IMapStatus* LoadMapStatus(ID::MapID id) override;
  IOrdealStatus* LoadOrdealStatus(ID::OrdealID id) override;
  IRewardStatus* LoadRewardStatus(ID::RewardID id) override;
  IItemStatus* LoadItemStatus(ID::ItemID id) override;
  ITpProductStatus* LoadTpProductStatus(ID::TpProductID id) override;
  void SaveItemStatus(ID::ItemID id) override;
  IUnlockData* Unlock() override;

  // The one store, installed for the catalogues.
  static void Install();
};

}  // namespace UserDatas
