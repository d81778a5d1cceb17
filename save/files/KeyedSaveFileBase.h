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
// Only declarations here: each kind declares its instantiation extern in its
// header and instantiates it in its .cpp, which alone includes the members
// (KeyedSaveFileBaseMembers.h). A body in the class would be compiled again,
// with the set's dictionary and records, in every file that calls Ins().
#include <memory>
#include <string>
#include <vector>

#include "save/files/SaveFileSO.h"

namespace UserDatas {

template <class TClass, class TRecord, class TKey, class TSO, class TDictionary>
class KeyedSaveFileBase {
 public:
  // A file's state for one entry.
  enum class eKeyState { NotExistFile = 0, NotExist = 1, Exist = 2, FileBroken = 3 };

  virtual ~KeyedSaveFileBase();

  // The set of this kind, made on first use and kept for the whole run.
  static TClass& Ins();

  // Records by their key's Key.
  TDictionary Cache;
  // Whose Record is copied for each record made: the kind's TSO asset, or
  // any default-record asset of the record (SaveFileSO::FromRecord).
  std::shared_ptr<SaveFileSO<TRecord>> DefaultRecord;
  // The keys that must exist, in load order.
  std::vector<TKey> DefaultKeys;

  virtual void MakeDefaultKeys();

  // Empties the cache, keeps the default record, makes the default keys and,
  // with allowLoad, loads every one of them.
  virtual void Initialize(std::shared_ptr<SaveFileSO<TRecord>> defaultRecord, bool allowLoad);

  // Writes the cached record of the key (callers Load first: a key that is
  // not cached raises KeyNotFoundException and nothing is written).
  virtual void Save(const TKey& key);

  // Makes data the cached record when the key is cached, and writes data.
  virtual void Save(const TKey& key, std::shared_ptr<TRecord> data);

  // The key's record: cached, else read from its file (then cached), else
  // with allowCreate a new one from the default record (cached, not
  // written), else none. An entry that exists but cannot be read as the
  // record is taken out of its file, kept in a numbered copy, and counts as
  // absent.
  virtual std::shared_ptr<TRecord> Load(const TKey& key, bool allowCreate);

  // Every default key in order: stored records are read, broken files moved
  // aside, and every key still without a record gets one from the default
  // record. Nothing is written. A failure with one key is logged and the
  // key still gets a record when it can; the next key goes on.
  virtual void LoadAll();

  // A new record from the default record, for the key or for none.
  std::shared_ptr<TRecord> Create(const TKey& key);
  std::shared_ptr<TRecord> Create();

  // Sets what a new record takes from its key; key is none for a record made
  // without one.
  virtual void OnCreate(const TKey* key, TRecord& data);

  // The record is cached, or its file holds the key's entry.
  virtual bool ExistFileOrCache(const TKey& key);

  // ".bin" copies of the files of the default keys and the given keys, and
  // the way back; a missing file has no copy, and a copy that is no save
  // file is refused.
  virtual void MakeBinaryFiles(const std::vector<TKey>& additionalKeys);
  virtual void FromBinaryFiles(const std::vector<TKey>& additionalKeys);

  // The distinct files of the default keys, first occurrence first.
  std::vector<std::string> DefaultFiles() const;

  // Writes the cached record of every default key.
  void SaveAll();

  eKeyState GetFileStatus(const std::string& entryKey, const std::string& filePath);

 private:
  std::shared_ptr<TRecord> Make(const TKey* key);
  std::shared_ptr<TRecord> Read(const TKey& key);
  // replaced: the cached record that Save(key, data) put data in place of.
  void Write(const TKey& key, const std::shared_ptr<TRecord>& record, const std::shared_ptr<TRecord>& replaced = nullptr);
  static std::vector<std::string> DistinctFiles(const std::vector<TKey>& keys);
  std::vector<std::string> FilesOf(const std::vector<TKey>& additionalKeys) const;
};

}  // namespace UserDatas
