#pragma once
// The cues of the world map and conversation sheet "SE/SE_Map.acb".
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SE_Map {

TW_ENUM(Cue, Map_ItemPick = 0, Map_MoveStep = 1, Map_Ordeal = 2, Talk_Biribiri = 3, Talk_Doyon = 4, Talk_Glitch = 5,
        Talk_Pyoko = 6)

}  // namespace Tarnwick::SE_Map
