#pragma once
// UserDatas.UniqueSaveFileBase<TClass>: a record that exists once per player,
// stored alone in "Localfiles/{TypeName}{additionalName}.twp" under the entry
// TypeName, with one live instance that the whole program reads.
//
// The live instance is made once and then only assigned to, so a pointer to
// it stays valid and current across reloads; its OnSaved listeners stay too.
// A file that cannot be read is moved aside to a numbered copy before the
// default is used, and writes replace the file atomically, so the last good
// file is never lost.
//
// Each kind declares its instantiation of this template extern in its header
// and instantiates it in its .cpp, so includers do not compile it again.
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "framework/core/IOUtil.h"
#include "save/files/SaveFileBase.h"
#include "save/files/SaveFileRecovery.h"
#include "save/files/SaveFileSO.h"

namespace UserDatas {

// A callback list that belongs to its object: a copy starts without
// listeners and an assignment keeps the target's.
class SavedEvent : public engine::Event<> {
 public:
  SavedEvent() = default;
  SavedEvent(const SavedEvent&) : engine::Event<>() {}
  SavedEvent& operator=(const SavedEvent&) { return *this; }
};

template <class TClass>
class UniqueSaveFileBase : public SaveFileBase {
  TW_TYPE_INLINE(UniqueSaveFileBase, "UserDatas.UniqueSaveFileBase", SaveFileBase)

 public:
  // Raised by SaveThis after a write.
  SavedEvent OnSaved;

  // The live record; none before the first load.
  static TClass* Ins() { return Live().get(); }

  // The class's own name; also the entry name in its file.
  static std::string TypeName() { return TClass::StaticType().Name(); }
  static std::string DefaultFileName() { return TypeName(); }
  static std::string GetName(std::string_view additionalName) {
    return "Localfiles/" + DefaultFileName() + std::string(additionalName) + ".twp";
  }

  // Writes instance (the live record when none) into its file. A failed
  // write is logged and tried once more; the second failure reaches the
  // caller, and the file in place stays as it was.
  static void Save(const TClass* instance, std::string_view additionalName) {
    const TClass* record = instance ? instance : Ins();
    const std::string path = GetName(additionalName);
    if (!record) {
      engine::Log::Error("SaveFile Not Written. " + TypeName() + " at " + path + " is not loaded.");
      return;
    }
    SaveFileRecovery::WriteWithRetry([&] {
      SaveFileRecovery::KeepBrokenFile(path);
      engine::SaveFiles::Save(TypeName(), *record, path);
    });
  }

  // Save of this record, then OnSaved.
  void SaveThis(std::string_view additionalName) {
    Save(static_cast<const TClass*>(this), additionalName);
    OnSaved.Invoke();
  }

  // The stored record, or none (logged). With setInstance the live record
  // takes its values and is returned; without, the record read.
  static std::shared_ptr<TClass> Load(std::string_view additionalName, bool setInstance) {
    const std::string path = GetName(additionalName);
    try {
      if (!engine::SaveFiles::KeyExists(TypeName(), path)) {
        engine::Log::Info("SaveFile Not Found. key : " + TypeName() + " at " + path);
        return nullptr;
      }
      auto read = std::make_shared<TClass>();
      engine::SaveFiles::LoadInto(TypeName(), path, *read);
      if (!setInstance) return read;
      Initialize(*read);
      return Live();
    } catch (const std::exception& e) {
      IOUtil::PutQualifiedLog(e);
      return nullptr;
    }
  }

  // The stored record, else the default of defaultData made live. A file
  // that cannot be parsed, or cannot be read at all, is moved aside to a
  // numbered copy first (logged as broken or as unreadable), so the default
  // never overwrites it. Nothing is written here.
  static std::shared_ptr<TClass> LoadOrDefault(const std::shared_ptr<engine::Asset>& defaultData,
                                               std::string_view additionalName, bool setInstance) {
    const std::string path = GetName(additionalName);
    bool exists = false;
    bool failed = false;
    try {
      exists = engine::SaveFiles::KeyExists(TypeName(), path);
    } catch (const engine::SaveFileUnreadableException& e) {
      failed = true;
      SetFileAside(path, "SaveFile Unreadable. ", e);
    } catch (const engine::SaveFileBrokenException& e) {
      failed = true;
      SetFileAside(path, "SaveFile Broken. ", e);
    }
    if (exists) {
      if (std::shared_ptr<TClass> record = Load(additionalName, setInstance)) return record;
      // The entry is there but is no record: keep it before the default is used.
      failed = true;
      try {
        SaveFileRecovery::SetEntryAside(TypeName(), path, "it cannot be read as " + TypeName());
      } catch (const std::exception& e) {
        engine::Log::Error("SaveFile Entry Broken. key : " + TypeName() + " at " + path +
                           "; it cannot be set aside: " + e.what());
      }
    }
    if (!failed) engine::Log::Info("SaveFile Create. " + TypeName() + " at " + path + ".");
    Initialize(defaultData);
    return Live();
  }

  // The live record takes a copy of obj's values.
  static void Initialize(const TClass& obj) {
    std::shared_ptr<TClass>& live = Live();
    if (live) *live = obj;
    else live = std::make_shared<TClass>(obj);
  }

  // The live record takes the Record of a default-record asset; anything
  // else is logged and the live record stays as it was.
  static void Initialize(const std::shared_ptr<engine::Asset>& asset) {
    auto typed = std::dynamic_pointer_cast<SaveFileSO<TClass>>(asset);
    if (!typed) {
      engine::Log::Error((asset ? asset->Name() : TypeName() + " default") + " can't cast TClass.");
      return;
    }
    Initialize(typed->Record);
  }

  // The ".bin" copy of the record's file, and the way back (raises when the
  // copy is missing or no save file; the file is then left as it is).
  virtual void MakeBinaryFile(std::string_view additionalName) {
    SaveFileRecovery::MakeBinaryCopy(GetName(additionalName));
  }
  virtual void FromBinaryFiles(std::string_view additionalName) {
    SaveFileRecovery::RestoreFromBinaryCopy(GetName(additionalName));
  }

 protected:
  UniqueSaveFileBase() = default;
  UniqueSaveFileBase(const UniqueSaveFileBase&) = default;
  UniqueSaveFileBase& operator=(const UniqueSaveFileBase&) = default;

 private:
  static std::shared_ptr<TClass>& Live() {
    static std::shared_ptr<TClass> instance;
    return instance;
  }

  static void SetFileAside(const std::string& path, const std::string& what, const std::exception& e) {
    std::string told = what + TypeName() + " at " + path + ": " + e.what();
    try {
      std::string copy = SaveFileRecovery::MoveAside(path);
      engine::Log::Error(told + "; kept as " + copy + ", the default is used");
    } catch (const std::exception& moveError) {
      // Left in place: every later write tries to move it aside first and
      // fails, so the default never replaces it.
      engine::Log::Error(told + "; it cannot be moved aside (" + moveError.what() +
                         ") and stays in place, the default is used");
    }
  }
};

}  // namespace UserDatas
