#include "engine/storage/SaveFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonWrite.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

// A parsed file, valid while the file keeps its size and modification time.
struct CachedFile {
  std::shared_ptr<const json> document;
  std::int64_t modifiedNs = 0;
  std::int64_t size = 0;
};

struct Library {
  std::mutex mutex;
  unsigned generation = 0;
  std::unordered_map<std::string, CachedFile> cache;
};

Library& Lib() {
  static Library l;
  return l;
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Caller holds the library's lock.
void DropStaleFolder(Library& lib) {
  unsigned generation = UserDataFolder::Generation();
  if (lib.generation != generation) {
    lib.cache.clear();
    lib.generation = generation;
  }
}

// The parsed file, or null when there is no file. Raises SaveFileBrokenException.
std::shared_ptr<const json> Document(Library& lib, std::string_view path) {
  DropStaleFolder(lib);
  fs::path full = UserDataFolder::Resolve(path);
  std::string id = full.string();
  // One stat for kind, size and time: this runs for every probe of every key at start-up.
  struct stat st{};
  if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    lib.cache.erase(id);
    return nullptr;
  }
  std::int64_t size = st.st_size;
  std::int64_t modifiedNs = std::int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec;
  if (auto it = lib.cache.find(id); it != lib.cache.end()) {
    if (it->second.size == size && it->second.modifiedNs == modifiedNs) return it->second.document;
    lib.cache.erase(it);
  }
  std::optional<std::string> text;
  try {
    text = FileSystem::ReadAll(full);
  } catch (const StorageException& e) {
    throw SaveFileUnreadableException("save file " + Quoted(path) + " cannot be read: " + e.what());
  }
  if (!text) return nullptr;
  auto document = std::make_shared<json>();
  try {
    *document = ParseJson(*text);
  } catch (const JsonReadError& e) {
    throw SaveFileBrokenException("save file " + Quoted(path) + " is broken: " + e.what());
  }
  if (!document->is_object())
    throw SaveFileBrokenException("save file " + Quoted(path) + " is broken: not an object of entries");
  lib.cache[id] = CachedFile{document, modifiedNs, size};
  return document;
}

const json& Entry(const std::shared_ptr<const json>& document, std::string_view key, std::string_view path) {
  if (!document) throw SaveFileNotFoundException("save file " + Quoted(path) + " not found");
  auto it = document->find(std::string(key));
  if (it == document->end())
    throw SaveKeyNotFoundException("entry " + Quoted(key) + " not found in save file " + Quoted(path));
  return *it;
}

std::vector<std::string> List(std::string_view folder, bool wantFolders) {
  fs::path dir = folder.empty() ? UserDataFolder::Path() : UserDataFolder::Resolve(folder);
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return names;
  fs::directory_iterator it(dir, ec), end;
  if (ec) throw StorageException("cannot list " + Quoted(folder) + ": " + ec.message());
  for (; it != end; it.increment(ec)) {
    if (ec) throw StorageException("cannot list " + Quoted(folder) + ": " + ec.message());
    std::error_code kindError;
    bool isFolder = it->is_directory(kindError);
    bool isFile = it->is_regular_file(kindError);
    if (wantFolders ? isFolder : (isFile && !FileSystem::IsTemporary(it->path())))
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

bool SaveFiles::FileExists(std::string_view path) {
  std::error_code ec;
  return fs::is_regular_file(UserDataFolder::Resolve(path), ec);
}

bool SaveFiles::KeyExists(std::string_view key, std::string_view path) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto document = Document(lib, path);
  return document && document->contains(std::string(key));
}

std::string SaveFiles::LoadText(std::string_view key, std::string_view path) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  auto document = Document(lib, path);
  return DumpJson(Entry(document, key, path));
}

void SaveFiles::LoadWith(std::string_view key, std::string_view path, bool record, const Reader& read) {
  std::shared_ptr<const json> document;
  {
    Library& lib = Lib();
    std::lock_guard lock(lib.mutex);
    document = Document(lib, path);
  }
  const json& entry = Entry(document, key, path);
  if (record && !entry.is_object())
    throw SaveFileBrokenException("entry " + Quoted(key) + " of save file " + Quoted(path) + " is not a record");
  SerializeContext ctx;
  ctx.source = std::string(path) + ":" + std::string(key);
  read(entry, ctx);
}

void SaveFiles::SaveWith(std::string_view key, std::string_view path, const Writer& write) {
  json value;
  write(value);
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  fs::path full = UserDataFolder::Resolve(path);
  json document = json::object();
  try {
    if (auto existing = Document(lib, path)) document = *existing;
  } catch (const SaveFileBrokenException& e) {
    fs::path aside = FileSystem::MoveAside(full);
    Log::Warning(std::string(e.what()) + "; kept as " + Quoted(aside.filename().string()) +
                 ", a new file is written");
  }
  document[std::string(key)] = std::move(value);
  std::string text;
  try {
    text = DumpJson(document, 2);
  } catch (const json::exception& e) {
    throw StorageWriteException("entry " + Quoted(key) + " of save file " + Quoted(path) +
                                " cannot be written: " + e.what());
  }
  lib.cache.erase(full.string());
  FileSystem::WriteAtomically(full, text);
}

void SaveFiles::SaveText(std::string_view key, std::string_view jsonText, std::string_view path) {
  json value;
  try {
    value = ParseJson(jsonText);
  } catch (const JsonReadError& e) {
    throw ArgumentException("entry " + Quoted(key) + " for " + Quoted(path) + " is not JSON: " + e.what());
  }
  SaveWith(key, path, [&value](json& j) { j = std::move(value); });
}

void SaveFiles::DeleteFile(std::string_view path) {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  fs::path full = UserDataFolder::Resolve(path);
  lib.cache.erase(full.string());
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(full, ec))) return;
  fs::remove(full, ec);
  if (ec) throw StorageWriteException("cannot delete save file " + Quoted(path) + ": " + ec.message());
}

std::vector<std::string> SaveFiles::GetFiles(std::string_view folder) { return List(folder, false); }
std::vector<std::string> SaveFiles::GetDirectories(std::string_view folder) { return List(folder, true); }

void SaveFiles::ClearCache() {
  Library& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.cache.clear();
}

}  // namespace engine
