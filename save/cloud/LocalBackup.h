#pragma once
// The player's save data as a backup: every file under "Localfiles/" in the
// user data folder.
#include "engine/services/AccountService.h"

namespace CloudSync {

class LocalBackup {
 public:
  LocalBackup() = delete;
  static constexpr std::string_view kFolder = "Localfiles";

  // The files in path order, so equal data gives an equal digest.
  static engine::BackupData Collect();
  // Writes the backup's files over the local ones. A file that would land
  // outside "Localfiles/" is refused and nothing is written.
  static void Restore(const engine::BackupData& data);
  // Whether a backup path is a plain relative path under "Localfiles/".
  static bool IsSafePath(const std::string& path);
};

}  // namespace CloudSync
