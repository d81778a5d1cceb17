/*
 * Gathers the record writes of one action and puts them on disk behind a JSON journal. Saves made
 * while State points to an Open end in Keep, which collects them there; Commit turns that list
 * into the journal, writes the records and then deletes the journal. When records fail after the
 * journal landed, the parsed journal stays in State::pending, and Commit and BeforeWrite finish it
 * before they write anything newer. Recover takes the same path at start-up from the journal file,
 * once Refusal has compared it with the records on disk.
 */
#include "save/files/SaveChange.h"

#include <exception>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/StorageErrors.h"
#include "engine/storage/UserDataFolder.h"
#include "save/files/SaveFileRecovery.h"

namespace UserDatas {
using nlohmann::json;

namespace {

// One record of an open change.
struct Kept {
  std::string File;
  std::string Entry;
  // Empty when the file had no such entry or was broken. JournalOf then leaves the field out, and
  // Refusal takes its absence to mean that the entry must be missing from the file.
  std::optional<json> Before;
  std::shared_ptr<const json> After;
  std::function<void(const json*)> Restore;
};

// Belongs to the Impl of the outermost SaveChange; State only points to it.
struct Open {
  std::string Action;
  json Values = json::object();
  // Also the order in the journal and the order in which the files are written, which Refusal
  // relies on.
  std::vector<Kept> Writes;
};

// The change being made, and a journal on disk whose records are not all
// written yet (finished before anything else is written).
struct State {
  // Not owned. The outermost change clears it in Commit or in its destructor, before its Impl goes
  // away.
  Open* open = nullptr;
  std::optional<json> pending;
};

State& S() {
  static State state;
  return state;
}

// The move of an older form: its record is not trusted.
constexpr const char* kOlderPendingMove = "Localfiles/PendingMapMove.twp";

// Only a broken file counts as having no entry; other errors, such as entry text that does not
// parse, go on to the caller.
std::optional<json> EntryOnFile(const std::string& file, const std::string& entry) {
  try {
    if (!engine::SaveFiles::KeyExists(entry, file)) return std::nullopt;
    return engine::ParseJson(engine::SaveFiles::LoadText(entry, file));
  } catch (const engine::SaveFileBrokenException&) {
    // Moved aside by the write; the change starts its record anew.
    return std::nullopt;
  }
}

// A null want asks for the entry to be absent. Parsed values are compared, so spacing and key
// order in the file make no difference.
bool OnFileIs(const std::string& file, const std::string& entry, const json* want) {
  std::optional<json> now = EntryOnFile(file, entry);
  return want ? now && *now == *want : !now;
}

void WriteRecord(const std::string& file, const std::string& entry, const json& after) {
  SaveFileRecovery::KeepBrokenFile(file);
  engine::SaveFiles::SaveWith(entry, file, [&after](json& j) { j = after; });
}

// Must come after the last record write: until then the journal holds the only copy on disk of the
// contents still to be written.
void RemoveJournal() {
  engine::SaveFiles::DeleteFile(SaveChange::JournalPath());
  // The removal survives a crash once its folder is flushed.
  engine::FileSystem::SyncFolder(engine::UserDataFolder::Resolve(SaveChange::JournalPath()).parent_path());
}

// Writes every record of the journal that its file does not hold yet, in
// order, then removes the journal. Raises on the first failure.
int Finish(const json& journal) {
  int written = 0;
  for (const json& r : journal.at("Records")) {
    const std::string file = r.at("File").get<std::string>();
    const std::string entry = r.at("Entry").get<std::string>();
    const json& after = r.at("After");
    // Makes a repeated run harmless: if one of three records landed before a failure, the next run
    // writes the other two and returns 2.
    if (OnFileIs(file, entry, &after)) continue;
    WriteRecord(file, entry, after);
    ++written;
  }
  RemoveJournal();
  return written;
}

// The record as the player has it before a change: its file, or the
// content an unfinished journal is still to write there.
std::optional<json> BeforeOf(const std::string& file, const std::string& entry) {
  // Commit finishes the pending journal before it writes its own, so the file will hold that
  // content by then. If the file says 100 and the pending journal 80, the new change must record
  // 80 as its old content, or Refusal would later call its journal stale.
  if (const std::optional<json>& pending = S().pending)
    for (const json& r : pending->at("Records"))
      if (r.at("File") == file && r.at("Entry") == entry) return r.at("After");
  return EntryOnFile(file, entry);
}

json JournalOf(const Open& open) {
  json records = json::array();
  for (const Kept& k : open.Writes) {
    json r = {{"File", k.File}, {"Entry", k.Entry}, {"After", *k.After}};
    // Left out instead of stored as null, because Refusal tells "no entry before" by the missing
    // field.
    if (k.Before) r["Before"] = *k.Before;
    records.push_back(std::move(r));
  }
  return {{"Action", open.Action}, {"Values", open.Values}, {"Records", std::move(records)}};
}

// Every record back as its file held it before the change, last first.
void Undo(Open& open) {
  // State no longer points to this change when Undo runs, so a save made by a listener during
  // Restore is not added to the list being walked here.
  for (auto it = open.Writes.rbegin(); it != open.Writes.rend(); ++it) {
    // Caught for each record, so that one failure does not keep the others from going back; it
    // also keeps these errors from leaving the destructor.
    try {
      it->Restore(it->Before ? &*it->Before : nullptr);
    } catch (const std::exception& e) {
      engine::Log::Error("SaveChange: " + it->File + " cannot be put back in memory: " + e.what());
    }
  }
  open.Writes.clear();
}

std::string Text(const json& j, const char* field) {
  auto it = j.find(field);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Why the journal cannot be finished, or "".
std::string Refusal(const json& journal, const SaveChange::Checks& checks) {
  if (!journal.is_object() || !journal.contains("Records") || !journal["Records"].is_array() ||
      !journal.contains("Action") || !journal["Action"].is_string() ||
      (journal.contains("Values") && !journal["Values"].is_object()))
    return "it is not a journal of changes";
  // Records are written in order, so a change cut short leaves new contents first and old ones
  // after them. New, new, old is accepted; old, new is refused at the second record.
  bool oldSeen = false;
  for (const json& r : journal["Records"]) {
    if (!r.is_object() || !r.contains("After")) return "a record without its new content";
    const std::string file = Text(r, "File");
    const std::string entry = Text(r, "Entry");
    // rfind from position 0 can match only at the start, so this tests the prefix. A missing or
    // non-text field arrives here as "" and is refused too.
    if (file.rfind("Localfiles/", 0) != 0 || entry.empty()) return "a record outside the save files";
    try {
      // Called only for the exception it raises on a path it does not accept; the result is
      // dropped.
      engine::UserDataFolder::Resolve(file);
    } catch (const std::exception&) {
      return "a record outside the save files";
    }
    if (std::string why = checks.Record ? checks.Record(file, entry, r["After"]) : ""; !why.empty())
      return file + ": " + why;
    const json* before = r.contains("Before") ? &r["Before"] : nullptr;
    // A record whose content did not change looks both old and new, so it says nothing about how
    // far the writing got.
    if (before && *before == r["After"]) continue;
    // Records land in the journal's order: the new ones come first.
    const bool isNew = OnFileIs(file, entry, &r["After"]);
    // With no Before in the journal this asks whether the entry is still absent.
    const bool isOld = OnFileIs(file, entry, before);
    if (!isNew && !isOld) return file + " holds neither its old nor its new content (the journal is stale)";
    if (isNew && oldSeen) return file + " is new while an earlier record is old (the journal is stale)";
    if (!isNew) oldSeen = true;
  }
  // Runs last, so the check can count on every record having a file, an entry and new content.
  if (checks.Action)
    if (std::string why = checks.Action(journal); !why.empty()) return why;
  return {};
}

void SetAside(const std::string& path, const std::string& what) {
  try {
    engine::Log::Error(what + "; kept as " + SaveFileRecovery::MoveAside(path) + ", nothing of it is applied");
  } catch (const std::exception& e) {
    engine::Log::Error(what + "; it cannot be moved aside (" + e.what() + ")");
  }
}

}  // namespace

struct SaveChange::Impl {
  Open own;
  // Set when another change was open at construction. Of own, only Action is then filled in, and
  // Commit leaves everything to the outer change.
  bool joined = false;
  // Set as soon as Commit starts, also when it then fails, so the destructor does not undo the
  // same writes a second time.
  bool committed = false;
};

SaveChange::SaveChange(std::string action) : impl_(std::make_unique<Impl>()) {
  impl_->own.Action = std::move(action);
  if (S().open) impl_->joined = true;
  else S().open = &impl_->own;
}

SaveChange::~SaveChange() {
  if (impl_->joined || impl_->committed) return;
  if (S().open == &impl_->own) S().open = nullptr;
  if (impl_->own.Writes.empty()) return;
  engine::Log::Error("SaveChange: " + impl_->own.Action + " was left without being saved; it is undone");
  Undo(impl_->own);
}

void SaveChange::Value(std::string_view name, std::int64_t value) {
  // A joined change looks up the open one at each call, as the outer one may have been committed
  // meanwhile; with none open the value is dropped.
  Open* open = impl_->joined ? S().open : &impl_->own;
  if (open) open->Values[std::string(name)] = value;
}

void SaveChange::Value(std::string_view name, std::string_view value) {
  Open* open = impl_->joined ? S().open : &impl_->own;
  if (open) open->Values[std::string(name)] = std::string(value);
}

bool SaveChange::IsOpen() { return S().open != nullptr; }

const json* SaveChange::Unfinished() { return S().pending ? &*S().pending : nullptr; }

std::string SaveChange::JournalPath() { return "Localfiles/SaveChange.twj"; }

bool SaveChange::Keep(Write write) {
  Open* open = S().open;
  if (!open) return false;
  // A second write of a record replaces only its new content; the first old content, the place in
  // the order and the Restore stay. A balance saved as 80 and then 50, with 100 on file, is
  // journaled once as 100 to 50.
  for (Kept& k : open->Writes) {
    if (k.File == write.File && k.Entry == write.Entry) {
      k.After = std::move(write.After);
      return true;
    }
  }
  // Reading the old content can raise; the list is still unchanged then. With LandsFirst on P,
  // writes kept as A, P, B land as P, A, B.
  const bool first = write.LandsFirst;
  Kept kept{write.File, write.Entry, BeforeOf(write.File, write.Entry), std::move(write.After),
            std::move(write.Restore)};
  // The balance lands first: files that hold what a change gives without
  // its payment cannot come from that change cut short, so Recover refuses
  // them as stale.
  if (first) open->Writes.insert(open->Writes.begin(), std::move(kept));
  else open->Writes.push_back(std::move(kept));
  return true;
}

void SaveChange::BeforeWrite() {
  State& s = S();
  if (!s.pending) return;
  try {
    Finish(*s.pending);
    // Reached only when Finish went through; after a failure the journal stays pending and the
    // next write tries again.
    s.pending.reset();
  } catch (const std::exception& e) {
    throw engine::StorageWriteException(std::string("an earlier change is not on file yet: ") + e.what());
  }
}

bool SaveChange::Commit() {
  if (impl_->joined || impl_->committed) return true;
  Open& open = impl_->own;
  State& s = S();
  // Closed before any disk work, so saves made from here on are no longer kept for this change.
  if (s.open == &open) s.open = nullptr;
  impl_->committed = true;
  if (open.Writes.empty()) return true;

  auto notSaved = [&](const std::string& why) {
    engine::Log::Error("SaveChange: " + open.Action + " is not saved (" + why + "); it is undone");
    Undo(open);
    return false;
  };
  // Both journals use the same path: writing the new one first would replace the old one while
  // some of its records are not on file yet.
  if (s.pending) {
    try {
      Finish(*s.pending);
      s.pending.reset();
    } catch (const std::exception& e) {
      return notSaved(std::string("an earlier change is not on file yet: ") + e.what());
    }
  }
  const json journal = JournalOf(open);
  try {
    engine::FileSystem::WriteAtomically(engine::UserDataFolder::Resolve(JournalPath()), journal.dump(2));
  } catch (const std::exception& e) {
    return notSaved(std::string("its journal cannot be written: ") + e.what());
  }
  // From here on a failure no longer undoes anything, since the journal already holds all the new
  // contents.
  try {
    for (const Kept& k : open.Writes) WriteRecord(k.File, k.Entry, *k.After);
    RemoveJournal();
  } catch (const std::exception& e) {
    engine::Log::Error("SaveChange: " + open.Action + " is saved in its journal; its records are finished later (" +
                       e.what() + ")");
    // Finish skips the records that did land. If only the removal of the journal failed, it writes
    // none and just removes it.
    s.pending = journal;
  }
  return true;
}

void SaveChange::Recover(const Checks& checks) {
  // A start goes by the files alone.
  S().pending.reset();
  if (engine::SaveFiles::FileExists(kOlderPendingMove))
    SetAside(kOlderPendingMove, "SaveChange: a map move recorded by an older version is not trusted");

  const std::string path = JournalPath();
  std::optional<std::string> text;
  try {
    text = engine::FileSystem::ReadAll(engine::UserDataFolder::Resolve(path));
  } catch (const std::exception& e) {
    SetAside(path, std::string("SaveChange: the journal cannot be read: ") + e.what());
    return;
  }
  if (!text) return;
  json journal;
  try {
    journal = engine::ParseJson(*text);
  } catch (const std::exception& e) {
    SetAside(path, std::string("SaveChange: the journal does not parse: ") + e.what());
    return;
  }
  // Taken before the checks because the refusal message names the action, even for a journal that
  // turns out to be malformed.
  const std::string action = journal.is_object() ? Text(journal, "Action") : std::string();
  std::string why;
  // Refusal reads the record files and can raise; such an error counts as a refusal, so the
  // journal is moved aside and not applied.
  try {
    why = Refusal(journal, checks);
  } catch (const std::exception& e) {
    why = e.what();
  }
  if (!why.empty()) {
    SetAside(path, "SaveChange: the journal of " + (action.empty() ? std::string("?") : action) + " is refused: " + why);
    return;
  }
  try {
    // The count can be 0, when the run stopped between the last record and the removal of the
    // journal.
    const int written = Finish(journal);
    engine::Log::Info("SaveChange: " + action + " was cut short; finished from its journal (" +
                         std::to_string(written) + " records written)");
  } catch (const std::exception& e) {
    engine::Log::Error("SaveChange: " + action + " was cut short and cannot be finished now (" + e.what() +
                       "); its journal is kept and finished before the next write");
    S().pending = journal;
  }
}

}  // namespace UserDatas
