#pragma once
// The shop clerk's lines: twelve takes numbered 0 to 12 without 3. Nothing
// plays this sheet; the table is kept with the others.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::ShopDovane {

TW_ENUM(Cue, Shop_Welcome = 0, Shop_Browse = 1, Shop_Thanks = 2, Shop_Recommend = 4, Shop_Short = 5,
        Shop_Goodbye = 6, Shop_Idle_1 = 7, Shop_Idle_2 = 8, Shop_Idle_3 = 9, Shop_SoldOut = 10, Shop_Again = 11,
        Shop_Special = 12)

}  // namespace Tarnwick::ShopDovane
