#pragma once
// What the save layer does with files it cannot use, and how it writes: a
// broken file is moved aside to a numbered copy and never overwritten, an
// entry that cannot be read as its record is taken out of its file after the
// file was copied aside, and a failed write is tried once more without
// touching the file in place. Paths are relative to the user data folder.
#include <functional>
#include <string>
#include <string_view>

namespace UserDatas {

class SaveFileRecovery {
 public:
  SaveFileRecovery() = delete;

  // Moves the file to "{full path}_{n}" with the first n from 1 that names
  // no file or folder; an existing copy is never replaced. Returns the name
  // of the copy (its file name only).
  static std::string MoveAside(std::string_view path);

  // The entry cannot be read as its record: the file is copied aside as
  // above and the entry is removed from it, so its other entries stay where
  // they are; a file without other entries (or one that cannot be parsed)
  // is moved aside. Logs what happened and returns the copy's name.
  static std::string SetEntryAside(std::string_view entryKey, std::string_view path, std::string_view error);

  // Before a write: a file that exists but cannot be parsed is moved aside
  // (logged), so that the write starts a new file and the old one is kept.
  static void KeepBrokenFile(std::string_view path);

  // Runs the write; when it fails the error is logged and the write runs
  // once more, and an error of the second one reaches the caller. Writes
  // replace files atomically, so a failed one leaves the last good file.
  static void WriteWithRetry(const std::function<void()>& write);

  // The ".bin" copy of a save file: its bytes as they are. Making it skips a
  // missing file; restoring writes the copy's text over the save file only
  // when the copy is a whole save file (an object of entries), else raises
  // SaveFileBrokenException and changes nothing. A missing copy raises
  // SaveFileNotFoundException.
  static std::string BinaryPath(std::string_view path);
  static void MakeBinaryCopy(std::string_view path);
  static void RestoreFromBinaryCopy(std::string_view path);
};

}  // namespace UserDatas
