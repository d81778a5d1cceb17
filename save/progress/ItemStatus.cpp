/*
 * Registers the item record's type and keeps its count, its ownership mark and the saved record in
 * step.
 */
#include "save/progress/ItemStatus.h"

#include <algorithm>

#include "save/progress/ItemStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(ItemStatus, "UserDatas.ItemStatus") {
  t.Implements<IItemStatus>();
  TW_FIELD(Count);
  TW_FIELD(IsOwned);
}

void ItemStatus::UpdateID(ID::ItemID itemID, std::int32_t count) {
  if (count == Count) return;
  Count = count;
  // Runs before Save so that count and mark are written together.
  if (count > 0) IsOwned = true;
  ItemStatusFiles::Ins().Save(ItemStatusKey(itemID));
}

void ItemStatus::IncrementCount(ID::ItemID itemID, std::int32_t delta) {
  const std::int32_t old = Count;
  // Summed wide: a large grant must not wrap the count round.
  const std::int64_t sum = std::int64_t{Count} + delta;
  // Count 5 with delta -8 sums to -3 and is stored as 0.
  Count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
  if (Count > 0) IsOwned = true;
  // Compared after the clamp: delta -3 at Count 0 changes nothing and writes nothing.
  if (Count != old) ItemStatusFiles::Ins().Save(ItemStatusKey(itemID));
}

}  // namespace UserDatas
