#pragma once
// UserDatas.SongStatisticsKey: the key of the play counters of one song and
// difficulty. The four difficulties of a song share the song's file, one
// entry each.
#include <string>

#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/SongID.h"
#include "save/keys/IFileKey.h"

namespace UserDatas {

class SongStatisticsKey : public IFileKey {
 public:
  ID::SongID songID{};
  ID::DifficultID difficultID{};

  SongStatisticsKey() = default;
  SongStatisticsKey(ID::SongID song, ID::DifficultID difficult) : songID(song), difficultID(difficult) {}

  // "{song}/{difficulty}" by value names.
  std::string Key() const override;
  // The difficulty's value name.
  std::string EntryKey() const override;
  // "Localfiles/{dir}/{song's name}.{ext}".
  std::string FilePath() const override;
  ID::SaveFileTypeID SaveFileType() const override { return ID::SaveFileTypeID::SongStatistics; }
  std::string ToString() const;
};

}  // namespace UserDatas
