#pragma once
// The cues of the system effect sheet. No player binds it.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SystemFX {

TW_ENUM(Cue, Pause = 0, ConfigParamChange = 1, Null = 5, JudgeAdjustOriginal = 6, JudgeAdjust_90 = 7, Touch_01 = 8,
        Touch_02 = 9, Touch_03 = 10, Touch_04 = 11, Touch_05 = 12, Touch_06 = 13, Purchase = 14, Cancel_02 = 15,
        Cancel_01 = 16)

}  // namespace Tarnwick::SystemFX
