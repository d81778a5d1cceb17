#pragma once
// Marbelle's navigator lines ("Voice/SystemVoice/SystemMarbelle.acb"). Voice
// cues are played by name (an ID::SystemVoiceID value name), so the numbers
// may differ from sheet to sheet.
#include <cstdint>

#include "engine/core/Enum.h"

namespace Tarnwick::SystemMarbelle {

TW_ENUM(Cue, Clear = 0, FullCombo = 1, TitleCall = 2, SongDecide = 3, Failed = 4, OK = 5, Perfect = 6, SongSelect = 7)

}  // namespace Tarnwick::SystemMarbelle
