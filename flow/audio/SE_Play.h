#pragma once
// Plays the note sounds of the sheet "SE/SE_Play.acb".
#include "flow/audio/SoundFacade.h"
#include "masterdata/sound/SE_PlayCue.h"

class SE_Play : public SoundFacade<Tarnwick::SE_Play::Cue, &SoundManager::SE_Play> {};
