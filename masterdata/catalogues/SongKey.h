#pragma once
// ID.SongKey: a song with one flag per difficulty (the records of other
// catalogues keep these: lane-adjust options, ordeal songs).
#include <string>
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/ids/SongID.h"

namespace ID {

class SongKey : public engine::Reflectable {
  TW_TYPE(SongKey, engine::Reflectable)
 public:
  // Dummy with no difficulty flagged.
  SongKey() = default;
  // The first up to four flags are taken; the rest stay false.
  SongKey(::ID::SongID songID, const std::vector<bool>& difficulty) : SongID(songID), Difficulty(difficulty) {}

  // "{0} {1}": the song's text ("[100] u000") and the flags' ("True,False,False,False,").
  std::string ToString() const;

  ::ID::SongID SongID = ::ID::SongID::Dummy;
  DifBool Difficulty;
};

}  // namespace ID
