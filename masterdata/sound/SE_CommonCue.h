#pragma once
// The cues of the button feedback sheet "SE/SE_Common.acb".
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SE_Common {

TW_ENUM(Cue, Button_Cancel = 0, Button_Decision = 1, Button_Invalid = 2, Button_Param = 3, Touch_Common = 4)

}  // namespace Tarnwick::SE_Common
