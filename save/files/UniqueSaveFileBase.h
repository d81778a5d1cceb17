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
// Only the small members here: each kind declares its instantiation extern
// in its header and instantiates it in its .cpp, which alone includes the
// other members (UniqueSaveFileBaseMembers.h).
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Delegate.h"
#include "save/files/SaveFileBase.h"

namespace engine {
class Asset;
}  // namespace engine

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
  static void Save(const TClass* instance, std::string_view additionalName);

  // Save of this record, then OnSaved.
  void SaveThis(std::string_view additionalName);

  // The stored record, or none (logged). With setInstance the live record
  // takes its values and is returned; without, the record read.
  static std::shared_ptr<TClass> Load(std::string_view additionalName, bool setInstance);

  // The stored record, else the default of defaultData made live. A file
  // that cannot be parsed, or cannot be read at all, is moved aside to a
  // numbered copy first (logged as broken or as unreadable), so the default
  // never overwrites it. Nothing is written here.
  static std::shared_ptr<TClass> LoadOrDefault(const std::shared_ptr<engine::Asset>& defaultData,
                                               std::string_view additionalName, bool setInstance);

  // The live record takes a copy of obj's values.
  static void Initialize(const TClass& obj);

  // The live record takes the Record of a default-record asset; anything
  // else is logged and the live record stays as it was.
  static void Initialize(const std::shared_ptr<engine::Asset>& asset);

  // The ".bin" copy of the record's file, and the way back (raises when the
  // copy is missing or no save file; the file is then left as it is).
  virtual void MakeBinaryFile(std::string_view additionalName);
  virtual void FromBinaryFiles(std::string_view additionalName);

 protected:
  UniqueSaveFileBase() = default;
  UniqueSaveFileBase(const UniqueSaveFileBase&) = default;
  UniqueSaveFileBase& operator=(const UniqueSaveFileBase&) = default;

 private:
  static std::shared_ptr<TClass>& Live();

  static void SetFileAside(const std::string& path, const std::string& what, const std::exception& e);
};

}  // namespace UserDatas
