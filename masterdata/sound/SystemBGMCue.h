#pragma once
// The cues of the system music sheet "Music/SystemBGM.acb", in their
// declaration order; no cue has the number 5. The world catalogue chooses a
// map's music from them; the audio layer plays them.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SystemBGM {

TW_ENUM(Cue, Home = 1, World0_Progress = 4, World1_Progress = 3, World2_Progress = 6, World3_Progress = 7,
        Home_AudioAdjust = 2, Result_Complete = 0)

}  // namespace Tarnwick::SystemBGM
