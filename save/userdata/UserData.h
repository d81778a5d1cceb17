#pragma once
// UserData: the one door to the four records that exist once per player,
// and the loads of all player records.
#include <string>
#include <vector>

namespace UserDatas {
class ActorData;
class ConfigData;
class StatisticsData;
class UnlockData;
class UserDataPreset;
}  // namespace UserDatas

class UserData {
 public:
  UserData() = delete;

  // The live records; none before the first load.
  static UserDatas::ActorData* Actor();
  static UserDatas::ConfigData* Config();
  static UserDatas::StatisticsData* Statistics();
  static UserDatas::UnlockData* Unlock();
  // False until Load has run; never cleared.
  static bool IsInitialized();
  static void IsInitialized(bool value);

  // Writes the four records (ActorData, ConfigData, StatisticsData,
  // UnlockData), without raising OnSaved.
  static void Save();
  // The four stored records, else the preset's, made live; a record with
  // neither starts from its code defaults (logged).
  static void Load(const UserDatas::UserDataPreset& preset);
  // Re-reads the four stored records; one that is missing keeps its live value.
  static void Reload();
  // Load, then every keyed set from its stored files and the preset's
  // defaults; then the catalogues get the records (IStatusStore).
  static void LoadUserDatas(const UserDatas::UserDataPreset& preset);
  // Every file of the save-file library under directory and its sub-folders.
  static void FindFiles(const std::string& directory, std::vector<std::string>& list);
};
