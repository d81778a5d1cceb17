#pragma once
// The per-user data folder: saves, preferences, the analytics log, outboxes.
//
// By default the platform's preference folder (SDL_GetPrefPath); the game's
// --data DIR and the tests set their own. Every path the storage layer and the
// local services take is relative to this folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class UserDataFolder {
 public:
  // The folder, created on first use.
  static std::filesystem::path Path();
  // Uses dir from now on (created when missing). Stores that cache what they
  // read (preferences, parsed save files) notice the change and start over.
  static void SetPath(const std::filesystem::path& dir);
  // Back to the platform's folder.
  static void ResetPath();
  // Counts changes of the folder, so caches can tell they are stale.
  static unsigned Generation();

  // The full path of a path relative to the folder. Absolute paths and paths
  // that climb out of the folder ("..") raise ArgumentException.
  static std::filesystem::path Resolve(std::string_view relative);
  // A folder for scratch files that may be lost ("Cache" inside the data folder).
  static std::filesystem::path TemporaryCachePath();

  // Why nothing can be saved in the folder (it names a file, is read-only,
  // the disk refuses), tried with a small file written as saves are written
  // and removed again; none when it can be written.
  static std::optional<std::string> WriteProblem();
};

}  // namespace engine
