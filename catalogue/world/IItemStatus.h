#pragma once
// One item's status record as the catalogue reads and changes it (implemented
// by the save layer's record).
#include <cstdint>

#include "engine/core/TypeInfo.h"

namespace ID {
class ItemID;
}  // namespace ID

namespace UserDatas {

class IItemStatus {
  TW_INTERFACE(IItemStatus, "UserDatas.IItemStatus")

 public:
  virtual ~IItemStatus() = default;
  // The number owned.
  virtual std::int32_t GetCount() const = 0;
  // Set once the count has been above 0; never cleared.
  virtual bool GetIsOwned() const = 0;
  // Count becomes the old count plus count, not below 0; the item's status
  // file is written when the count changed.
  virtual void IncrementCount(ID::ItemID itemID, std::int32_t count) = 0;
};

}  // namespace UserDatas
