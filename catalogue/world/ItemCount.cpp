/*
 * Registers both fields of ItemCount with the type system by name.
 */
#include "catalogue/world/ItemCount.h"

TW_DEFINE_TYPE(ItemCount, "ItemCount") {
  TW_FIELD(ItemID);
  TW_FIELD(Count);
}
