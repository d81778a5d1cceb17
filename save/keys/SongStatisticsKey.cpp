/*
 * Derives slot, entry and path for play counters; the path leaves the difficulty out, so EntryKey
 * has to tell a song's difficulties apart.
 */
#include "save/keys/SongStatisticsKey.h"

#include "masterdata/ids/SaveFileTypeRecord.h"

namespace UserDatas {

std::string SongStatisticsKey::Key() const { return songID.EnumName() + "/" + difficultID.EnumName(); }

std::string SongStatisticsKey::EntryKey() const { return difficultID.EnumName(); }

std::string SongStatisticsKey::FilePath() const {
  ID::SaveFileTypeID kind = SaveFileType();
  // Renaming a song changes this path, and its stored file is no longer found.
  return "Localfiles/" + kind.Directory() + "/" + songID.EnumName() + "." + kind.Extension();
}

std::string SongStatisticsKey::ToString() const { return EntryKey() + ", " + Key() + ", " + FilePath(); }

}  // namespace UserDatas
