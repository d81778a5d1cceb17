#pragma once
// The player's save data as a backup: every file under "Localfiles/" in the
// user data folder.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/AccountService.h"

namespace CloudSync {

class LocalBackup {
 public:
  LocalBackup() = delete;
  static constexpr std::string_view kFolder = "Localfiles";
  // Beside the save data while a restore runs: the backup being written out,
  // and the local files it replaces, kept until the swap has succeeded.
  static constexpr std::string_view kStagingFolder = "Localfiles.incoming";
  static constexpr std::string_view kAsideFolder = "Localfiles.replaced";

  // The files in path order, so equal data gives an equal digest.
  static engine::BackupData Collect();
  // Makes the save data exactly the backup, all or nothing: the whole backup
  // is written beside the data first, then the local folder is moved aside
  // and the staged one takes its place, and only then are the old files
  // deleted. Local files the backup lacks are gone afterwards. On any
  // failure (a path outside "Localfiles/", a write, a move) the data folder
  // is left as it was and the error reaches the caller.
  static void Restore(const engine::BackupData& data);
  // Whether a backup path is a plain relative path under "Localfiles/".
  static bool IsSafePath(const std::string& path);

  // Test seam: runs before each move of the swap (the local folder aside,
  // then the staged folder in); a hook that throws fails the move there.
  // Returns the previous hook.
  using MoveHook = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;
  static MoveHook SetMoveHook(MoveHook hook);
};

}  // namespace CloudSync
