/*
 * Registers the key's two fields for reflection and joins their texts with one space.
 */
#include "masterdata/catalogues/SongKey.h"

namespace ID {

TW_DEFINE_TYPE(SongKey, "ID.SongKey") {
  TW_FIELD(SongID);
  TW_FIELD(Difficulty);
}

std::string SongKey::ToString() const { return SongID.ToString() + " " + Difficulty.ToString(); }

}  // namespace ID
