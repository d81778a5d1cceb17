/*
 * Loads, replaces and writes the record that exists once per TClass. Live holds the single shared
 * instance, and loads and defaults reach it through Initialize, which assigns into the existing
 * object. Save has two ways out: with a change open it hands the serialized record to
 * SaveChange::Keep, otherwise it lets BeforeWrite finish an earlier journal and writes at once. An
 * undone change comes back through the Restore callback, which ends in Initialize like a load
 * does.
 */
#pragma once
// The members of UniqueSaveFileBase, for the .cpp of each kind, which
// instantiates the record's base there once (`template class UniqueSaveFileBase<...>;`).
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "framework/core/IOUtil.h"
#include "save/files/SaveChange.h"
#include "save/files/SaveFileRecovery.h"
#include "save/files/SaveFileSO.h"
#include "save/files/UniqueSaveFileBase.h"

namespace UserDatas {

template <class TClass>
void UniqueSaveFileBase<TClass>::Save(const TClass* instance, std::string_view additionalName) {
  const TClass* record = instance ? instance : Ins();
  const std::string path = GetName(additionalName);
  if (!record) {
    engine::Log::Error("SaveFile Not Written. " + TypeName() + " at " + path + " is not loaded.");
    return;
  }
  // Inside a change the write waits for its commit; the live record goes
  // back to what its file held when the change is not saved.
  if (SaveChange::IsOpen()) {
    // Serialized now, so later edits of the record reach the change only through another Save.
    auto after = std::make_shared<nlohmann::json>();
    {
      using engine::WriteJson;
      WriteJson(*after, *record);
    }
    // The callback outlives this call, so it takes its own copy of path and looks up the live
    // record when it runs.
    SaveChange::Write kept{path, TypeName(), after, [path](const nlohmann::json* before) {
                             TClass* live = Ins();
                             if (!live) return;
                             // With no old content the live record keeps its present values; only
                             // the log tells of it.
                             if (!before) {
                               engine::Log::Error("SaveChange: " + path + " had no record to go back to");
                               return;
                             }
                             // Read into a fresh object first: if ReadJson raises, the live record
                             // has not been half overwritten, and Undo logs the error.
                             auto old = std::make_shared<TClass>();
                             engine::SerializeContext ctx;
                             ctx.source = path;
                             using engine::ReadJson;
                             ReadJson(*before, *old, ctx);
                             Initialize(*old);
                             // The values changed back, so listeners are told again. The pointer
                             // is still good because Initialize assigns in place.
                             live->OnSaved.Invoke();
                           }};
    // Compiles for record kinds without the constant too; for those LandsFirst stays false and the
    // write goes to the end of the list.
    if constexpr (requires { TClass::kHoldsPayment; }) kept.LandsFirst = TClass::kHoldsPayment;
    // The answer can be ignored, as IsOpen has just said that a change is open.
    SaveChange::Keep(std::move(kept));
    return;
  }
  // Stands outside the retry: when an earlier journal cannot be finished, this raises and the
  // record is not written at all.
  SaveChange::BeforeWrite();
  SaveFileRecovery::WriteWithRetry([&] {
    // Part of the retried work, so the second attempt checks the file in place again.
    SaveFileRecovery::KeepBrokenFile(path);
    engine::SaveFiles::Save(TypeName(), *record, path);
  });
}

template <class TClass>
void UniqueSaveFileBase<TClass>::SaveThis(std::string_view additionalName) {
  // The cast holds only if the object really is a TClass, so each kind must pass itself as the
  // template argument.
  Save(static_cast<const TClass*>(this), additionalName);
  // Not reached when Save raises. Inside a change it runs as soon as the write is kept, before
  // anything is on disk.
  OnSaved.Invoke();
}

template <class TClass>
std::shared_ptr<TClass> UniqueSaveFileBase<TClass>::Load(std::string_view additionalName, bool setInstance) {
  const std::string path = GetName(additionalName);
  try {
    if (!engine::SaveFiles::KeyExists(TypeName(), path)) {
      engine::Log::Info("SaveFile Not Found. key : " + TypeName() + " at " + path);
      return nullptr;
    }
    // A separate object, so a read that fails halfway leaves the live record as it was.
    auto read = std::make_shared<TClass>();
    engine::SaveFiles::LoadInto(TypeName(), path, *read);
    if (!setInstance) return read;
    Initialize(*read);
    // Returns the shared live object and not the one just read, so the caller sees later reloads
    // too.
    return Live();
  } catch (const std::exception& e) {
    // Every standard exception ends as a null result, which LoadOrDefault takes as "the entry is
    // there but unusable".
    IOUtil::PutQualifiedLog(e);
    return nullptr;
  }
}

template <class TClass>
std::shared_ptr<TClass> UniqueSaveFileBase<TClass>::LoadOrDefault(const std::shared_ptr<engine::Asset>& defaultData,
                                                                  std::string_view additionalName, bool setInstance) {
  const std::string path = GetName(additionalName);
  bool exists = false;
  // Only decides about the "Create" line below, which is meant for a record that was simply not
  // there. After an exception exists is still false, so Load is skipped.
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
  // The default goes live whatever setInstance says. If defaultData is not a matching asset,
  // Initialize changes nothing, and the result is null when no record was live before.
  Initialize(defaultData);
  return Live();
}

template <class TClass>
void UniqueSaveFileBase<TClass>::Initialize(const TClass& obj) {
  std::shared_ptr<TClass>& live = Live();
  // Assigning keeps the object's address, so pointers handed out by Ins stay valid; a new object
  // is made only the first time.
  if (live) *live = obj;
  else live = std::make_shared<TClass>(obj);
}

template <class TClass>
void UniqueSaveFileBase<TClass>::Initialize(const std::shared_ptr<engine::Asset>& asset) {
  // Gives null for a missing asset as well as for one of another record kind, so one test covers
  // both.
  auto typed = std::dynamic_pointer_cast<SaveFileSO<TClass>>(asset);
  if (!typed) {
    engine::Log::Error((asset ? asset->Name() : TypeName() + " default") + " can't cast TClass.");
    return;
  }
  Initialize(typed->Record);
}

template <class TClass>
void UniqueSaveFileBase<TClass>::MakeBinaryFile(std::string_view additionalName) {
  SaveFileRecovery::MakeBinaryCopy(GetName(additionalName));
}

template <class TClass>
void UniqueSaveFileBase<TClass>::FromBinaryFiles(std::string_view additionalName) {
  // Restores the file only; the live record keeps its values until the next load with setInstance.
  SaveFileRecovery::RestoreFromBinaryCopy(GetName(additionalName));
}

template <class TClass>
std::shared_ptr<TClass>& UniqueSaveFileBase<TClass>::Live() {
  // A static inside a template member, so each TClass has its own; it is empty until the first
  // Initialize.
  static std::shared_ptr<TClass> instance;
  return instance;
}

template <class TClass>
void UniqueSaveFileBase<TClass>::SetFileAside(const std::string& path, const std::string& what,
                                              const std::exception& e) {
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

}  // namespace UserDatas
