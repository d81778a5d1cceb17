#pragma once
// UserDatas.MiscData: the last selections, kept in the preference store
// (not in the save files) as the value names of their IDs. A stored text
// that names no value reads as the default.
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/SongID.h"

namespace UserDatas {

class MiscData {
 public:
  MiscData() = delete;

  // "LastSelectedSongID"; Dummy by default.
  static ID::SongID LastSelectedSongID();
  static void LastSelectedSongID(ID::SongID value);
  // "LastSelectedDifficultID"; Easy by default.
  static ID::DifficultID LastSelectedDifficultID();
  static void LastSelectedDifficultID(ID::DifficultID value);
  // "LastSelectedSongSelectCategoryID"; All by default.
  static ID::MapID LastSelectedSongSelectCategoryID();
  static void LastSelectedSongSelectCategoryID(ID::MapID value);
  // "LastSelectedMapID"; Main_00 by default.
  static ID::MapID LastSelectedMapID();
  static void LastSelectedMapID(ID::MapID value);
};

}  // namespace UserDatas
