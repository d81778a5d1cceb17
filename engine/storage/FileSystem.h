#pragma once
// File helpers of the storage layer: whole-file reads, atomic replacement,
// appends and moving broken files aside. Paths here are full paths.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileSystem {
 public:
  // The whole file, or none when there is no regular file there. Other read
  // errors raise StorageException.
  static std::optional<std::string> ReadAll(const std::filesystem::path& path);

  // Replaces the file with bytes, creating its folders: the bytes go to a
  // temporary file beside it, which is flushed to disk and then renamed over
  // the target. On any failure the previous file is left intact, the
  // temporary file is removed and StorageWriteException is raised. A file
  // that already holds exactly these bytes is left as it is.
  static void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

  // Flushes a folder's entries to disk, so that a finished rename or removal
  // in it survives a crash; a failure here loses nothing already written.
  static void SyncFolder(const std::filesystem::path& dir);

  // Appends one line (a newline is added) in a single write, creating folders.
  // A last line left without its newline (a write cut short) is ended first,
  // so the new line stands on its own.
  static void AppendLine(const std::filesystem::path& path, std::string_view line);

  // Moves a file out of the way to "{path}_{n}" with the first n from 1 that
  // names nothing; the name with n = maxNumber is taken even when it exists
  // (it is replaced). Returns the new path.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, int maxNumber = 99);
  // Moves from to to, deleting a file already at to first.
  static void SafeMove(const std::filesystem::path& from, const std::filesystem::path& to);

  // A leftover temporary file of an interrupted write; listings skip these.
  static bool IsTemporary(const std::filesystem::path& path);

  // Test seam: runs once the temporary file is complete, just before it is
  // renamed over the target. A hook that throws interrupts the write there.
  // Returns the previous hook.
  using BeforeRenameHook =
      std::function<void(const std::filesystem::path& temporary, const std::filesystem::path& target)>;
  static BeforeRenameHook SetBeforeRenameHook(BeforeRenameHook hook);

  // Test seam: off, a write goes to disk even when it holds the bytes already
  // there, so tests of when the layers above write see every write. Returns
  // the previous setting.
  static bool SetSkipUnchangedWrites(bool skip);
};

}  // namespace engine
