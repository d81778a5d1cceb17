#include "cloud/LocalBackup.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/UserDataFolder.h"

namespace CloudSync {
namespace fs = std::filesystem;

engine::BackupData LocalBackup::Collect() {
  engine::BackupData data;
  fs::path root = engine::UserDataFolder::Path();
  fs::path folder = root / kFolder;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return data;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || engine::FileSystem::IsTemporary(it->path())) continue;
    auto bytes = engine::FileSystem::ReadAll(it->path());
    if (!bytes) continue;
    data.files.push_back({fs::relative(it->path(), root, ec).generic_string(), std::move(*bytes)});
  }
  std::sort(data.files.begin(), data.files.end(),
            [](const engine::BackupFile& a, const engine::BackupFile& b) { return a.path < b.path; });
  return data;
}

bool LocalBackup::IsSafePath(const std::string& path) {
  fs::path p(path);
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  auto it = p.begin();
  if (it == p.end() || *it != fs::path(kFolder)) return false;
  int depth = 0;
  for (const fs::path& part : p) {
    if (part == ".." || part == "." || part.empty()) return false;
    ++depth;
  }
  return depth >= 2;
}

namespace {

LocalBackup::MoveHook& Hook() {
  static LocalBackup::MoveHook hook;
  return hook;
}

void Move(const fs::path& from, const fs::path& to) {
  if (const LocalBackup::MoveHook& hook = Hook()) hook(from, to);
  fs::rename(from, to);
}

// Removes a folder left over by a restore; what cannot be removed is logged.
void RemoveQuietly(const fs::path& dir) {
  std::error_code ec;
  fs::remove_all(dir, ec);
  if (ec) engine::Log::Warning("CloudSync: could not remove " + dir.generic_string() + ": " + ec.message());
}

}  // namespace

LocalBackup::MoveHook LocalBackup::SetMoveHook(MoveHook hook) {
  MoveHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

void LocalBackup::Restore(const engine::BackupData& data) {
  for (const auto& file : data.files)
    if (!IsSafePath(file.path)) throw engine::ArgumentException("the backup holds a file outside the save data");
  const fs::path root = engine::UserDataFolder::Path();
  const fs::path local = root / kFolder;
  const fs::path staging = root / kStagingFolder;
  const fs::path aside = root / kAsideFolder;
  // A restore cut off between its two moves left the data aside: they come
  // back first. Anything else an earlier restore left is not the data.
  if (!fs::exists(local) && fs::exists(aside)) fs::rename(aside, local);
  fs::remove_all(staging);
  fs::remove_all(aside);

  // 1. The whole backup beside the data; the data are not touched yet.
  try {
    fs::create_directories(staging);
    for (const auto& file : data.files) {
      const fs::path relative = fs::path(file.path).lexically_relative(kFolder);
      engine::FileSystem::WriteAtomically(staging / relative, file.bytes);
    }
  } catch (...) {
    RemoveQuietly(staging);
    throw;
  }

  // 2. The swap: the local folder goes aside, the staged one takes its place;
  // when that fails, the local folder comes back.
  const bool hadLocal = fs::exists(local);
  try {
    if (hadLocal) Move(local, aside);
  } catch (...) {
    RemoveQuietly(staging);
    throw;
  }
  try {
    Move(staging, local);
  } catch (...) {
    if (hadLocal) fs::rename(aside, local);
    RemoveQuietly(staging);
    throw;
  }

  // 3. The replaced files go; the restore has succeeded either way.
  RemoveQuietly(aside);
  // The save layer reads the files again.
  engine::SaveFiles::ClearCache();
}

}  // namespace CloudSync
