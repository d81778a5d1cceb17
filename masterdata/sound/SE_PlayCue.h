#pragma once
// The cues of the note sound sheet "SE/SE_Play.acb".
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SE_Play {

TW_ENUM(Cue, ExTap_Just = 0, Flick_HiTouch = 1, Flick_Up_L = 2, Flick_Up_R = 3, Slide_End = 4, Slide_Hold = 5,
        Slide_Vertex = 6, Tap_Just = 7, Tap_Miss = 8, Tap_Near = 9)

}  // namespace Tarnwick::SE_Play
