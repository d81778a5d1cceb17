#pragma once
// Marbelle's conversation interjections ("Voice/ConvVoice/ConvMarbelle.acb"); played by name.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::ConvMarbelle {

TW_ENUM(Cue, ee_koutei_1 = 0, ee_odoroki_1 = 1, hai_2 = 2, hai_3 = 3, mou_2_akire = 4, mou_2_okorigimi = 5,
        soudesune_2 = 6, soudesune_3 = 7, tameiki_1 = 8, tameiki_2 = 9, tameiki_3 = 10, uhuhu_1 = 11, uhuhu_2 = 12,
        uhuhu_3 = 13, ahaha = 14)

}  // namespace Tarnwick::ConvMarbelle
