#pragma once
// UserDatas.KeyedSaveFileBase: the set of every record of one keyed kind.
//
// At start-up the set learns the keys that must exist (MakeDefaultKeys),
// reads each key's entry from its file, moves broken files aside and makes
// the missing records in memory from the default record; afterwards records
// come from the cache and a caller writes one record at a time. Records are
// shared: one held by a caller stays valid after the set is initialised
// again, though it is then no longer the cached one. Nothing is deleted, and
// nothing is written until a record's first Save.
//
// Each kind declares its instantiation of this template extern in its header
// and instantiates it in its .cpp, so includers do not compile it again.
#include <exception>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "framework/core/ObjectExtension.h"
#include "save/files/SaveFileRecovery.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas {

template <class TClass, class TRecord, class TKey, class TSO, class TDictionary>
class KeyedSaveFileBase {
 public:
  // A file's state for one entry.
  enum class eKeyState { NotExistFile = 0, NotExist = 1, Exist = 2, FileBroken = 3 };

  virtual ~KeyedSaveFileBase() = default;

  // The set of this kind, made on first use and kept for the whole run.
  static TClass& Ins() {
    static TClass instance;
    return instance;
  }

  // Records by their key's Key.
  TDictionary Cache;
  // Whose Record is copied for each record made: the kind's TSO asset, or
  // any default-record asset of the record (SaveFileSO::FromRecord).
  std::shared_ptr<SaveFileSO<TRecord>> DefaultRecord;
  // The keys that must exist, in load order.
  std::vector<TKey> DefaultKeys;

  virtual void MakeDefaultKeys() {}

  // Empties the cache, keeps the default record, makes the default keys and,
  // with allowLoad, loads every one of them.
  virtual void Initialize(std::shared_ptr<SaveFileSO<TRecord>> defaultRecord, bool allowLoad) {
    Cache.Clear();
    DefaultRecord = std::move(defaultRecord);
    MakeDefaultKeys();
    if (allowLoad) LoadAll();
  }

  // Writes the cached record of the key (callers Load first: a key that is
  // not cached raises KeyNotFoundException and nothing is written).
  virtual void Save(const TKey& key) {
    const std::shared_ptr<TRecord>& record = Cache.Get(key.Key());
    Write(key, record);
  }

  // Makes data the cached record when the key is cached, and writes data.
  virtual void Save(const TKey& key, std::shared_ptr<TRecord> data) {
    if (auto it = Cache.find(key.Key()); it != Cache.end()) it->second = data;
    Write(key, data);
  }

  // The key's record: cached, else read from its file (then cached), else
  // with allowCreate a new one from the default record (cached, not
  // written), else none. An entry that exists but cannot be read as the
  // record is taken out of its file, kept in a numbered copy, and counts as
  // absent.
  virtual std::shared_ptr<TRecord> Load(const TKey& key, bool allowCreate) {
    const std::string slot = key.Key();
    if (auto it = Cache.find(slot); it != Cache.end()) return it->second;
    if (GetFileStatus(key.EntryKey(), key.FilePath()) == eKeyState::Exist) {
      if (std::shared_ptr<TRecord> record = Read(key)) {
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

  // Every default key in order: stored records are read, broken files moved
  // aside, and every key still without a record gets one from the default
  // record. Nothing is written. A failure with one key is logged and the
  // key still gets a record when it can; the next key goes on.
  virtual void LoadAll() {
    for (const TKey& key : DefaultKeys) {
      const std::string slot = key.Key();
      try {
        const std::string path = key.FilePath();
        const eKeyState state = GetFileStatus(key.EntryKey(), path);
        const bool cached = Cache.ContainsKey(slot);
        if (state == eKeyState::Exist && Load(key, false)) continue;
        if (state == eKeyState::FileBroken) {
          engine::Log::Warning(path + " replaced");
          SaveFileRecovery::MoveAside(path);
        }
        if (!cached && !Cache.ContainsKey(slot)) Cache[slot] = Create(key);
      } catch (const std::exception& e) {
        engine::Log::Error("SaveFile Load Failed. key : " + slot + ": " + e.what());
        if (!Cache.ContainsKey(slot)) Cache[slot] = Create(key);
      }
    }
  }

  // A new record from the default record, for the key or for none.
  std::shared_ptr<TRecord> Create(const TKey& key) { return Make(&key); }
  std::shared_ptr<TRecord> Create() { return Make(nullptr); }

  // Sets what a new record takes from its key; key is none for a record made
  // without one.
  virtual void OnCreate(const TKey* key, TRecord& data) {
    (void)key;
    (void)data;
  }

  // The record is cached, or its file holds the key's entry.
  virtual bool ExistFileOrCache(const TKey& key) {
    return Cache.ContainsKey(key.Key()) || GetFileStatus(key.EntryKey(), key.FilePath()) == eKeyState::Exist;
  }

  // ".bin" copies of the files of the default keys and the given keys, and
  // the way back; a missing file has no copy, and a copy that is no save
  // file is refused.
  virtual void MakeBinaryFiles(const std::vector<TKey>& additionalKeys) {
    for (const std::string& path : FilesOf(additionalKeys)) SaveFileRecovery::MakeBinaryCopy(path);
  }
  virtual void FromBinaryFiles(const std::vector<TKey>& additionalKeys) {
    for (const std::string& path : FilesOf(additionalKeys)) {
      if (engine::SaveFiles::FileExists(SaveFileRecovery::BinaryPath(path))) SaveFileRecovery::RestoreFromBinaryCopy(path);
    }
  }

  // The distinct files of the default keys, first occurrence first.
  std::vector<std::string> DefaultFiles() const { return DistinctFiles(DefaultKeys); }

  // Writes the cached record of every default key.
  void SaveAll() {
    for (const TKey& key : DefaultKeys) Save(key);
  }

  eKeyState GetFileStatus(const std::string& entryKey, const std::string& filePath) {
    if (!engine::SaveFiles::FileExists(filePath)) return eKeyState::NotExistFile;
    try {
      return engine::SaveFiles::KeyExists(entryKey, filePath) ? eKeyState::Exist : eKeyState::NotExist;
    } catch (const engine::SaveFileBrokenException& e) {
      engine::Log::Error(e.what());
      return eKeyState::FileBroken;
    }
  }

 private:
  std::shared_ptr<TRecord> Make(const TKey* key) {
    std::shared_ptr<TRecord> record;
    if (DefaultRecord) {
      record = std::make_shared<TRecord>(ObjectExtension::DeepClone(DefaultRecord->Record));
    } else {
      // Without a default the record starts from the record's own defaults,
      // so every key still has a usable record.
      engine::Log::Error(TRecord::StaticType().Name() + " Initialize File Not Found.");
      record = std::make_shared<TRecord>();
    }
    OnCreate(key, *record);
    return record;
  }

  std::shared_ptr<TRecord> Read(const TKey& key) {
    auto record = std::make_shared<TRecord>();
    try {
      engine::SaveFiles::LoadInto(key.EntryKey(), key.FilePath(), *record);
      return record;
    } catch (const engine::StorageException& e) {
      SaveFileRecovery::SetEntryAside(key.EntryKey(), key.FilePath(), e.what());
      return nullptr;
    }
  }

  void Write(const TKey& key, const std::shared_ptr<TRecord>& record) {
    const std::string path = key.FilePath();
    if (!record) {
      engine::Log::Error("SaveFile Not Written. key : " + key.Key() + " has no record");
      return;
    }
    SaveFileRecovery::KeepBrokenFile(path);
    engine::SaveFiles::Save(key.EntryKey(), *record, path);
  }

  static std::vector<std::string> DistinctFiles(const std::vector<TKey>& keys) {
    std::vector<std::string> files;
    std::unordered_set<std::string> seen;
    for (const TKey& key : keys) {
      std::string path = key.FilePath();
      if (seen.insert(path).second) files.push_back(std::move(path));
    }
    return files;
  }

  std::vector<std::string> FilesOf(const std::vector<TKey>& additionalKeys) const {
    std::vector<TKey> keys = DefaultKeys;
    keys.insert(keys.end(), additionalKeys.begin(), additionalKeys.end());
    return DistinctFiles(keys);
  }
};

}  // namespace UserDatas
