/*
 * Moves or copies unusable save files to numbered names, retries failed writes and handles the
 * ".bin" copies. Paths are resolved against the user data folder first, and the work is done on
 * the files directly. Operations that move or rewrite a save file therefore end by clearing the
 * SaveFiles cache, which could otherwise still answer with the old content.
 */
#include "save/files/SaveFileRecovery.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"

namespace UserDatas {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// "{full}_{n}" for the first n from 1 that names nothing.
fs::path FreeCopyName(const fs::path& full) {
  for (int n = 1;; ++n) {
    fs::path candidate = full;
    candidate += "_" + std::to_string(n);
    std::error_code ec;
    // symlink_status does not follow links, so a link to a missing target also counts as taken.
    // With "_1" and "_2" present the result ends in "_3".
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

std::optional<json> ParseDocument(const std::string& text) {
  try {
    json document = engine::ParseJson(text);
    // Valid JSON that is not an object, such as a list, is turned down as well, since a save file
    // is an object of entries.
    if (document.is_object()) return document;
  } catch (const engine::JsonReadError&) {
  }
  return std::nullopt;
}

}  // namespace

std::string SaveFileRecovery::MoveAside(std::string_view path) {
  fs::path full = engine::UserDataFolder::Resolve(path);
  fs::path copy = FreeCopyName(full);
  engine::FileSystem::SafeMove(full, copy);
  engine::SaveFiles::ClearCache();
  return copy.filename().string();
}

std::string SaveFileRecovery::SetEntryAside(std::string_view entryKey, std::string_view path, std::string_view error) {
  fs::path full = engine::UserDataFolder::Resolve(path);
  std::optional<std::string> text = engine::FileSystem::ReadAll(full);
  // No file means nothing to keep: the name returned is empty and nothing is logged.
  if (!text) return {};
  std::optional<json> document = ParseDocument(*text);
  std::string copyName;
  // Taking the entry out pays only if others remain. A file with two entries keeps one; a file
  // with this entry alone, or without it, is moved as a whole.
  if (document && document->size() > 1 && document->contains(std::string(entryKey))) {
    fs::path copy = FreeCopyName(full);
    // The copy is written before the entry is erased, so an error at either write leaves the full
    // text in at least one file.
    engine::FileSystem::WriteAtomically(copy, *text);
    document->erase(std::string(entryKey));
    engine::FileSystem::WriteAtomically(full, document->dump(2));
    engine::SaveFiles::ClearCache();
    copyName = copy.filename().string();
  } else {
    copyName = MoveAside(path);
  }
  engine::Log::Error("SaveFile Entry Broken. key : " + std::string(entryKey) + " at " + std::string(path) + ": " +
                     std::string(error) + "; the file was kept as " + copyName + " and the record is made anew");
  return copyName;
}

void SaveFileRecovery::KeepBrokenFile(std::string_view path) {
  try {
    // Asked only to have the file looked at; the answer is dropped and just the exception matters.
    engine::SaveFiles::KeyExists("", path);
  } catch (const engine::SaveFileBrokenException& e) {
    // If the move fails, its error leaves this method, so the caller's write does not go over the
    // broken file.
    std::string copy = MoveAside(path);
    engine::Log::Warning(std::string(e.what()) + "; kept as " + copy + ", a new file is written");
  }
}

void SaveFileRecovery::WriteWithRetry(const std::function<void()>& write) {
  try {
    write();
    return;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("SaveFile Write Failed, writing once more: ") + e.what());
  }
  // Outside the try, so a second error goes to the caller. The callback can run twice and must be
  // repeatable.
  write();
}

std::string SaveFileRecovery::BinaryPath(std::string_view path) {
  // "Localfiles/A.twp" becomes "Localfiles/A.bin".
  return fs::path(path).replace_extension(".bin").generic_string();
}

void SaveFileRecovery::MakeBinaryCopy(std::string_view path) {
  std::optional<std::string> text = engine::FileSystem::ReadAll(engine::UserDataFolder::Resolve(path));
  if (!text) return;
  engine::FileSystem::WriteAtomically(engine::UserDataFolder::Resolve(BinaryPath(path)), *text);
}

void SaveFileRecovery::RestoreFromBinaryCopy(std::string_view path) {
  std::string binary = BinaryPath(path);
  std::optional<std::string> bytes = engine::FileSystem::ReadAll(engine::UserDataFolder::Resolve(binary));
  if (!bytes) throw engine::SaveFileNotFoundException("binary copy \"" + binary + "\" not found");
  if (!ParseDocument(*bytes))
    throw engine::SaveFileBrokenException("binary copy \"" + binary + "\" is no save file; \"" + std::string(path) +
                                          "\" is left as it is");
  // Done only after the copy has passed its check; a save file that is itself broken is then moved
  // aside and not overwritten.
  KeepBrokenFile(path);
  engine::FileSystem::WriteAtomically(engine::UserDataFolder::Resolve(path), *bytes);
  engine::SaveFiles::ClearCache();
}

}  // namespace UserDatas
