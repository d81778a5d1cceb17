#pragma once
// An item and how many of it: what a reward or a product grants.
#include <cstdint>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ItemID.h"

class ItemCount : public engine::Reflectable {
  TW_TYPE(ItemCount, engine::Reflectable)
 public:
  ID::ItemID ItemID = ID::ItemID::Invalid;
  std::int32_t Count = 0;
};
