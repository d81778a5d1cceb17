#pragma once
// ID.SongKey: a song with a flag per difficulty.
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/ids/SongID.h"

namespace ID {

class SongKey : public engine::Reflectable {
  TW_TYPE(SongKey, engine::Reflectable)
 public:
  // Song 0 with four false flags.
  SongKey() = default;
  // The song, with the first four flags of difficulty (the rest false).
  SongKey(ID::SongID songID, const std::vector<bool>& difficulty) : SongID(songID), Difficulty(difficulty) {}

  ID::SongID SongID{};
  DifBool Difficulty;
};

}  // namespace ID
