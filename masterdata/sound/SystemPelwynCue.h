#pragma once
// Pelwyn's navigator lines ("Voice/SystemVoice/SystemPelwyn.acb"); played by
// name. The sheet has no cue 6.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SystemPelwyn {

TW_ENUM(Cue, SongDecide = 0, SongSelect = 1, OK = 2, TitleCall = 3, Clear = 4, Failed = 5, FullCombo = 7, Perfect = 8)

}  // namespace Tarnwick::SystemPelwyn
