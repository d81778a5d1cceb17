#pragma once
// The cues of the jingle sheet. No player binds it; other sheets and the
// project configuration refer to it.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::Jingle {

TW_ENUM(Cue, SongDecision = 2, TitleEnter = 3, TrackComplete = 4, LevelUp = 15, Dialog_Out = 16, Dialog_In = 17,
        Announce = 18)

}  // namespace Tarnwick::Jingle
