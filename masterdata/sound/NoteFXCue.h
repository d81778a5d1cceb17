#pragma once
// The cues of the note effect sheet and its control parameter. No player binds it.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::NoteFX {

TW_ENUM(Cue, ExTap = 0, FlowTap = 1, HiTouch = 2, Jump = 3, SlideVertex = 4, Tap = 5, HiTouch_Left = 6,
        HiTouch_Right = 7, Jump_Left = 8, Jump_Right = 9)
TW_ENUM(AisacControl, AisacControl_01 = 1)

}  // namespace Tarnwick::NoteFX
