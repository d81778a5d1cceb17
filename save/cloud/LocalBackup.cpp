/*
 * Gathers the files under kFolder into a backup and writes a backup's files over the local ones.
 * Collect stores paths relative to the user data folder, the same form that IsSafePath checks and
 * Restore joins to that folder again.
 */
#include "save/cloud/LocalBackup.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Exceptions.h"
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
  // With no save folder the result is an empty backup, not an error.
  if (!fs::is_directory(folder, ec)) return data;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec) || engine::FileSystem::IsTemporary(it->path())) continue;
    auto bytes = engine::FileSystem::ReadAll(it->path());
    if (!bytes) continue;
    // Generic form uses "/" on every platform, giving for example "Localfiles/ConfigData.twp".
    data.files.push_back({fs::relative(it->path(), root, ec).generic_string(), std::move(*bytes)});
  }
  std::sort(data.files.begin(), data.files.end(),
            [](const engine::BackupFile& a, const engine::BackupFile& b) { return a.path < b.path; });
  return data;
}

bool LocalBackup::IsSafePath(const std::string& path) {
  fs::path p(path);
  // On Windows "C:x" is not absolute but has a root name, so is_absolute alone would not refuse
  // it.
  if (p.empty() || p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  auto it = p.begin();
  if (it == p.end() || *it != fs::path(kFolder)) return false;
  int depth = 0;
  for (const fs::path& part : p) {
    if (part == ".." || part == "." || part.empty()) return false;
    ++depth;
  }
  // The folder itself counts as 1, so "Localfiles" is refused and "Localfiles/ConfigData.twp",
  // with 2, passes.
  return depth >= 2;
}

void LocalBackup::Restore(const engine::BackupData& data) {
  // A separate pass over all the paths, so a bad last entry is found before the first write.
  for (const auto& file : data.files)
    if (!IsSafePath(file.path)) throw engine::ArgumentException("the backup holds a file outside the save data");
  fs::path root = engine::UserDataFolder::Path();
  for (const auto& file : data.files) {
    std::error_code ec;
    fs::create_directories((root / file.path).parent_path(), ec);
    engine::FileSystem::WriteAtomically(root / file.path, file.bytes);
  }
  // The save layer reads the files again.
  engine::SaveFiles::ClearCache();
}

}  // namespace CloudSync
