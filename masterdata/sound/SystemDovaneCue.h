#pragma once
// Dovane's navigator lines ("Voice/SystemVoice/SystemDovane.acb"); played by name.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SystemDovane {

TW_ENUM(Cue, Clear = 0, FullCombo = 1, TitleCall = 2, SongDecide = 3, Failed = 4, OK = 5, Perfect = 6, SongSelect = 7)

}  // namespace Tarnwick::SystemDovane
