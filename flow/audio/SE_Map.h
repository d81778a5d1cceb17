#pragma once
// Plays the world map and conversation effects of the sheet "SE/SE_Map.acb".
#include "flow/audio/SoundFacade.h"
#include "masterdata/sound/SE_MapCue.h"

class SE_Map : public SoundFacade<Tarnwick::SE_Map::Cue, &SoundManager::SE_Map> {};
