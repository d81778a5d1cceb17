#pragma once
// The cues of the system effects sheet "SE/SE_System.acb". Null is silent:
// starting it on any player stops what that player plays, through its fade-out.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SE_System {

TW_ENUM(Cue, LevelUp = 0, Option_In = 1, Option_Out = 2, Play_Complete = 3, Play_Failed = 4, Play_FullCombo = 5,
        Play_Pause = 6, Purchase = 7, Song_Decision = 8, Title_Enter = 9, Unlock = 10, Null = 11)

}  // namespace Tarnwick::SE_System
