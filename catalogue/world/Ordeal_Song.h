#pragma once
// One song of an ordeal and the difficulties at which it counts.
#include "engine/core/TypeInfo.h"
#include "masterdata/catalogues/SongKey.h"
#include "masterdata/difvalue/DifBool.h"
#include "masterdata/ids/SongID.h"

namespace ID {

class Ordeal_Song : public engine::Reflectable {
  TW_TYPE(Ordeal_Song, engine::Reflectable)
 public:
  Ordeal_Song() = default;
  // The key's song and its four difficulty flags.
  explicit Ordeal_Song(const SongKey& key);

  // A new key of this song with the four flags.
  SongKey GetSongKey() const;
  // A new holder of the four flags, as they stand (four false flags stay false).
  DifBool GetDifBool() const;

  ID::SongID SongID{};
  bool Difficulty0 = false;
  bool Difficulty1 = false;
  bool Difficulty2 = false;
  bool Difficulty3 = false;
};

}  // namespace ID
