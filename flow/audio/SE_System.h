#pragma once
// Plays the system events of the sheet "SE/SE_System.acb".
#include "flow/audio/SoundFacade.h"
#include "masterdata/sound/SE_SystemCue.h"

class SE_System : public SoundFacade<Tarnwick::SE_System::Cue, &SoundManager::SE_System> {};
