/*
 * Implements the cache, loading and writing of a keyed record set. Initialize fills DefaultKeys
 * and may run LoadAll; Load looks in the cache, then the file, then makes a record through Make.
 * Both Save overloads end in Write, which writes at once or, while a SaveChange is open, hands
 * over the data together with a function that undoes the change in memory. Cached records are
 * shared pointers, so callers see edits made in place.
 */
#pragma once
// The members of KeyedSaveFileBase, for the .cpp of each kind, which
// instantiates the set there once (`template class KeyedSaveFileBase<...>;`).
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "framework/core/ObjectExtension.h"
#include "save/files/KeyedSaveFileBase.h"
#include "save/files/SaveChange.h"
#include "save/files/SaveFileRecovery.h"

namespace UserDatas {

// Shorthand for the long template heads; both macros are undefined at the end so they do not leak
// into the including .cpp.
#define TW_KEYED_TEMPLATE template <class TClass, class TRecord, class TKey, class TSO, class TDictionary>
#define TW_KEYED KeyedSaveFileBase<TClass, TRecord, TKey, TSO, TDictionary>

TW_KEYED_TEMPLATE
TW_KEYED::~KeyedSaveFileBase() = default;

TW_KEYED_TEMPLATE
TClass& TW_KEYED::Ins() {
  static TClass instance;
  return instance;
}

// Does nothing by default. Initialize does not empty DefaultKeys, so an override has to clear it
// first, or a second Initialize would add the keys again.
TW_KEYED_TEMPLATE
void TW_KEYED::MakeDefaultKeys() {}

TW_KEYED_TEMPLATE
void TW_KEYED::Initialize(std::shared_ptr<SaveFileSO<TRecord>> defaultRecord, bool allowLoad) {
  Cache.Clear();
  // Both the default record and the keys must be set before LoadAll, which loops over the keys and
  // copies the record for missing entries.
  DefaultRecord = std::move(defaultRecord);
  MakeDefaultKeys();
  if (allowLoad) LoadAll();
}

TW_KEYED_TEMPLATE
void TW_KEYED::Save(const TKey& key) {
  const std::shared_ptr<TRecord>& record = Cache.Get(key.Key());
  Write(key, record);
}

TW_KEYED_TEMPLATE
void TW_KEYED::Save(const TKey& key, std::shared_ptr<TRecord> data) {
  std::shared_ptr<TRecord> replaced;
  // The old pointer is kept so that Write can put it back if an open change is not saved. A key
  // that is not cached stays uncached.
  if (auto it = Cache.find(key.Key()); it != Cache.end()) replaced = std::exchange(it->second, data);
  Write(key, data, replaced);
}

TW_KEYED_TEMPLATE
std::shared_ptr<TRecord> TW_KEYED::Load(const TKey& key, bool allowCreate) {
  const std::string slot = key.Key();
  if (auto it = Cache.find(slot); it != Cache.end()) return it->second;
  if (GetFileStatus(key.EntryKey(), key.FilePath()) == eKeyState::Exist) {
    if (std::shared_ptr<TRecord> record = Read(key)) {
      // Cached before the check, so if CheckIntegrity throws, LoadAll finds this record in the
      // cache and does not replace it with a new one.
      Cache[slot] = record;
      record->CheckIntegrity(key);
      return record;
    }
  }
  if (!allowCreate) return nullptr;
  std::shared_ptr<TRecord> created = Create(key);
  Cache[slot] = created;
  return created;
}

TW_KEYED_TEMPLATE
void TW_KEYED::LoadAll() {
  for (const TKey& key : DefaultKeys) {
    const std::string slot = key.Key();
    try {
      const std::string path = key.FilePath();
      const eKeyState state = GetFileStatus(key.EntryKey(), path);
      const bool cached = Cache.ContainsKey(slot);
      // Called without allowCreate: an unreadable entry returns null and falls through to the
      // creation below.
      if (state == eKeyState::Exist && Load(key, false)) continue;
      if (state == eKeyState::FileBroken) {
        engine::Log::Warning(path + " replaced");
        // Keys can share a file. Once it is moved aside, the next key in it finds no file and
        // simply gets a new record.
        SaveFileRecovery::MoveAside(path);
      }
      if (!cached && !Cache.ContainsKey(slot)) Cache[slot] = Create(key);
    } catch (const std::exception& e) {
      engine::Log::Error("SaveFile Load Failed. key : " + slot + ": " + e.what());
      // One failing key must not stop the loop, and a record that was already cached is kept.
      if (!Cache.ContainsKey(slot)) Cache[slot] = Create(key);
    }
  }
}

TW_KEYED_TEMPLATE
std::shared_ptr<TRecord> TW_KEYED::Create(const TKey& key) {
  return Make(&key);
}

TW_KEYED_TEMPLATE
std::shared_ptr<TRecord> TW_KEYED::Create() {
  return Make(nullptr);
}

TW_KEYED_TEMPLATE
void TW_KEYED::OnCreate(const TKey* key, TRecord& data) {
  (void)key;
  (void)data;
}

TW_KEYED_TEMPLATE
bool TW_KEYED::ExistFileOrCache(const TKey& key) {
  // The cache is asked first, so a cached key needs no file access.
  return Cache.ContainsKey(key.Key()) || GetFileStatus(key.EntryKey(), key.FilePath()) == eKeyState::Exist;
}

TW_KEYED_TEMPLATE
void TW_KEYED::MakeBinaryFiles(const std::vector<TKey>& additionalKeys) {
  for (const std::string& path : FilesOf(additionalKeys)) SaveFileRecovery::MakeBinaryCopy(path);
}

// Works on files only and leaves Cache alone; Initialize with allowLoad reads the restored
// contents.
TW_KEYED_TEMPLATE
void TW_KEYED::FromBinaryFiles(const std::vector<TKey>& additionalKeys) {
  for (const std::string& path : FilesOf(additionalKeys)) {
    if (engine::SaveFiles::FileExists(SaveFileRecovery::BinaryPath(path))) SaveFileRecovery::RestoreFromBinaryCopy(path);
  }
}

TW_KEYED_TEMPLATE
std::vector<std::string> TW_KEYED::DefaultFiles() const {
  return DistinctFiles(DefaultKeys);
}

TW_KEYED_TEMPLATE
void TW_KEYED::SaveAll() {
  // A default key without a cached record raises from Save and ends the loop, so load the keys
  // first.
  for (const TKey& key : DefaultKeys) Save(key);
}

TW_KEYED_TEMPLATE
typename TW_KEYED::eKeyState TW_KEYED::GetFileStatus(const std::string& entryKey, const std::string& filePath) {
  if (!engine::SaveFiles::FileExists(filePath)) return eKeyState::NotExistFile;
  try {
    return engine::SaveFiles::KeyExists(entryKey, filePath) ? eKeyState::Exist : eKeyState::NotExist;
  } catch (const engine::SaveFileBrokenException& e) {
    engine::Log::Error(e.what());
    return eKeyState::FileBroken;
  }
}

TW_KEYED_TEMPLATE
std::shared_ptr<TRecord> TW_KEYED::Make(const TKey* key) {
  std::shared_ptr<TRecord> record;
  if (DefaultRecord) {
    // A deep copy, so editing one record changes neither the default nor other records made from
    // it.
    record = std::make_shared<TRecord>(ObjectExtension::DeepClone(DefaultRecord->Record));
  } else {
    // Without a default the record starts from the record's own defaults,
    // so every key still has a usable record.
    engine::Log::Error(TRecord::StaticType().Name() + " Initialize File Not Found.");
    record = std::make_shared<TRecord>();
  }
  // Runs last, so values taken from the key override the copied defaults.
  OnCreate(key, *record);
  return record;
}

TW_KEYED_TEMPLATE
std::shared_ptr<TRecord> TW_KEYED::Read(const TKey& key) {
  auto record = std::make_shared<TRecord>();
  try {
    engine::SaveFiles::LoadInto(key.EntryKey(), key.FilePath(), *record);
    return record;
  } catch (const engine::StorageException& e) {
    SaveFileRecovery::SetEntryAside(key.EntryKey(), key.FilePath(), e.what());
    // The partly filled record is dropped, and null tells Load to treat the entry as absent.
    return nullptr;
  }
}

TW_KEYED_TEMPLATE
void TW_KEYED::Write(const TKey& key, const std::shared_ptr<TRecord>& record,
                     const std::shared_ptr<TRecord>& replaced) {
  const std::string path = key.FilePath();
  if (!record) {
    engine::Log::Error("SaveFile Not Written. key : " + key.Key() + " has no record");
    return;
  }
  // Inside a change the write waits for its commit; the record goes back
  // to what its file held when the change is not saved.
  if (SaveChange::IsOpen()) {
    // Serialized now, not at commit, so later edits to the record do not slip into this write.
    auto after = std::make_shared<nlohmann::json>();
    {
      using engine::WriteJson;
      WriteJson(*after, *record);
    }
    // The function runs after Write has returned, so it holds its own copy of the key and shares
    // ownership of both records. A null before means that the file had no such entry.
    SaveChange::Write kept{path, key.EntryKey(), after, [this, key, record, replaced](const nlohmann::json* before) {
                             // As a start reads it: the stored record, else a new one.
                             std::shared_ptr<TRecord> old = before ? std::make_shared<TRecord>() : Create(key);
                             if (before) {
                               engine::SerializeContext ctx;
                               ctx.source = key.FilePath() + ":" + key.EntryKey();
                               using engine::ReadJson;
                               ReadJson(*before, *old, ctx);
                               old->CheckIntegrity(key);
                             }
                             // A record given to Save stays the caller's: the cached one it replaced comes back.
                             if (replaced && replaced != record) {
                               *replaced = *old;
                               // Example: A is cached and Save(key, B) puts B in its place.
                               // Undoing fills A with the stored data and caches A again, while B
                               // keeps its contents.
                               Cache[key.Key()] = replaced;
                               return;
                             }
                             auto it = Cache.find(key.Key());
                             // Assigned in place, so everyone holding the record sees the restored
                             // values. If the cache has since moved on to another record, this one
                             // is left alone.
                             if (it != Cache.end() && it->second == record) *record = *old;
                           }};
    SaveChange::Keep(std::move(kept));
    return;
  }
  SaveChange::BeforeWrite();
  // Load can make a record while its file is broken and leaves that file where it is, so this has
  // to come before Save writes to the path.
  SaveFileRecovery::KeepBrokenFile(path);
  engine::SaveFiles::Save(key.EntryKey(), *record, path);
}

TW_KEYED_TEMPLATE
std::vector<std::string> TW_KEYED::DistinctFiles(const std::vector<TKey>& keys) {
  std::vector<std::string> files;
  std::unordered_set<std::string> seen;
  for (const TKey& key : keys) {
    std::string path = key.FilePath();
    // The set keeps its own copy, which makes the move possible. Files a, b, a give a, b.
    if (seen.insert(path).second) files.push_back(std::move(path));
  }
  return files;
}

TW_KEYED_TEMPLATE
std::vector<std::string> TW_KEYED::FilesOf(const std::vector<TKey>& additionalKeys) const {
  // Works on a copy, so the additional keys do not become default keys; files of the defaults come
  // first.
  std::vector<TKey> keys = DefaultKeys;
  keys.insert(keys.end(), additionalKeys.begin(), additionalKeys.end());
  return DistinctFiles(keys);
}

#undef TW_KEYED
#undef TW_KEYED_TEMPLATE

}  // namespace UserDatas
