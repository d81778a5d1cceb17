#pragma once
// UserDatas.ItemStatus: how many of an item the player has, and whether it
// was ever owned (set ItemStatusFiles; the key is the item). IsOwned never
// turns back to false.
#include <cstdint>

#include "catalogue/world/IItemStatus.h"
#include "masterdata/ids/ItemID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/ItemStatusKey.h"

namespace UserDatas {

class ItemStatus : public SaveFileWithKeyBase<ItemStatusKey>, public IItemStatus {
  TW_TYPE(ItemStatus, SaveFileWithKeyBase<ItemStatusKey>)
 public:
  std::int32_t Count = 0;
  bool IsOwned = false;

  std::int32_t GetCount() const override { return Count; }
  bool GetIsOwned() const override { return IsOwned; }
  // A different count is set (owned when above 0) and written.
  void UpdateID(ID::ItemID itemID, std::int32_t count);
  // Count + delta, not below 0 (owned when above 0); written only when the
  // count changed.
  void IncrementCount(ID::ItemID itemID, std::int32_t delta) override;
};

}  // namespace UserDatas
