/*
 * Converts an ordeal's song entry from and to a SongKey, and to a DifBool, with flag n at index n
 * in each of them. It also registers the fields by name.
 */
#include "catalogue/world/Ordeal_Song.h"

#include <vector>

namespace ID {

Ordeal_Song::Ordeal_Song(const SongKey& key)
    : SongID(key.SongID),
      Difficulty0(key.Difficulty[0]),
      Difficulty1(key.Difficulty[1]),
      Difficulty2(key.Difficulty[2]),
      Difficulty3(key.Difficulty[3]) {}

SongKey Ordeal_Song::GetSongKey() const {
  SongKey key;
  key.SongID = SongID;
  key.Difficulty[0] = Difficulty0;
  key.Difficulty[1] = Difficulty1;
  key.Difficulty[2] = Difficulty2;
  key.Difficulty[3] = Difficulty3;
  return key;
}

// The position in the list is the difficulty index, so the order must stay 0 to 3.
DifBool Ordeal_Song::GetDifBool() const {
  return DifBool(std::vector<bool>{Difficulty0, Difficulty1, Difficulty2, Difficulty3});
}

TW_DEFINE_TYPE(Ordeal_Song, "ID.Ordeal_Song") {
  TW_FIELD(SongID);
  TW_FIELD(Difficulty0);
  TW_FIELD(Difficulty1);
  TW_FIELD(Difficulty2);
  TW_FIELD(Difficulty3);
}

}  // namespace ID
