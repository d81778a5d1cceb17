#pragma once
// Pelwyn's conversation interjections ("Voice/ConvVoice/ConvPelwyn.acb"); played by name.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::ConvPelwyn {

TW_ENUM(Cue, ee_1 = 0, ehehe_1 = 1, naninani_1 = 2, piyo_1 = 3, sugoi_1 = 4, unun_1 = 5, uu_1 = 6, uun_1 = 7,
        waai_1 = 8, yadayada_1 = 9)

}  // namespace Tarnwick::ConvPelwyn
