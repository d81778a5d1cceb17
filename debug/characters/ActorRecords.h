#pragma once
// Whether a character's records are stored in the data folder (not only
// made in memory at start-up).
#include "masterdata/ids/ActorID.h"

namespace DebugScene::ActorRecords {

bool IsStatusStored(ID::ActorID actor);
bool IsPairStored(ID::ActorID main, ID::ActorID partner);

}  // namespace DebugScene::ActorRecords
