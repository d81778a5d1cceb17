/*
 * Reads and writes the last selections as text in the preference store, through two templates that
 * turn an ID into its value name and back. The getter and setter of a selection must use the same
 * key string, or a stored choice is no longer found.
 */
#include "save/userdata/MiscData.h"

#include <string>

#include "engine/storage/Preferences.h"

namespace UserDatas {
namespace {

template <class TID>
TID Read(const char* key, typename TID::Enum defaultValue) {
  return TID(TID::Parse(engine::Preferences::GetString(key, ""), defaultValue));
}

template <class TID>
void Write(const char* key, TID value) {
  // Storing the name keeps old preferences valid when values are renumbered; renaming a value
  // makes its stored text read as the default.
  engine::Preferences::SetString(key, value.EnumName());
}

}  // namespace

ID::SongID MiscData::LastSelectedSongID() { return Read<ID::SongID>("LastSelectedSongID", ID::SongID::Enum::Dummy); }
void MiscData::LastSelectedSongID(ID::SongID value) { Write("LastSelectedSongID", value); }

ID::DifficultID MiscData::LastSelectedDifficultID() {
  return Read<ID::DifficultID>("LastSelectedDifficultID", ID::DifficultID::Enum::Easy);
}
void MiscData::LastSelectedDifficultID(ID::DifficultID value) { Write("LastSelectedDifficultID", value); }

ID::MapID MiscData::LastSelectedSongSelectCategoryID() {
  return Read<ID::MapID>("LastSelectedSongSelectCategoryID", ID::MapID::Enum::All);
}
void MiscData::LastSelectedSongSelectCategoryID(ID::MapID value) { Write("LastSelectedSongSelectCategoryID", value); }

ID::MapID MiscData::LastSelectedMapID() { return Read<ID::MapID>("LastSelectedMapID", ID::MapID::Enum::Main_00); }
void MiscData::LastSelectedMapID(ID::MapID value) { Write("LastSelectedMapID", value); }

}  // namespace UserDatas
