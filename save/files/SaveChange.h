#pragma once
// UserDatas.SaveChange: one player action that writes several records, made
// all or nothing.
//
// While a change is open, the record writes of the save layer (keyed sets,
// unique records) are not made: each is kept with the record's new content
// and the content its file holds now. Commit then writes a journal naming
// the action and every record's old and new content, flushed to disk with
// its folder, writes the records one by one (each atomically), and removes
// the journal. The journal's landing is the moment the change counts as
// saved: a record write that fails after it leaves the journal, which the
// next change or the next start finishes. A change whose journal cannot be
// written is undone in memory too, so the records stay as their files are.
//
// At start-up (Recover, before anything reads the records) a journal left
// behind is finished when its checks pass, else moved aside ("{path}_{n}")
// with a log line and nothing of it applied.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace UserDatas {

class SaveChange {
 public:
  // Opens a change for an action ("MapMove", "Purchase" ...). A change opened
  // while another is open joins it: its writes and values go to the outer
  // one, and only the outer one commits.
  explicit SaveChange(std::string action);
  // A change left without Commit is undone in memory.
  ~SaveChange();
  SaveChange(const SaveChange&) = delete;
  SaveChange& operator=(const SaveChange&) = delete;

  // A value the start-up checks the journal by (the product, the price ...).
  void Value(std::string_view name, std::int64_t value);
  void Value(std::string_view name, std::string_view value);

  // Writes the change. True when it is saved (its journal landed; the
  // records are on file or finished later); false when nothing of it was
  // saved, and then every record it wrote is back as its file holds it, in
  // memory too (logged). A joined change answers true and leaves it to the
  // outer one.
  bool Commit();

  // A change is open: record writes are kept for it.
  static bool IsOpen();

  // How a record base hands over one write while a change is open.
  struct Write {
    std::string File;   // relative to the user data folder
    std::string Entry;  // the entry in that file
    std::shared_ptr<const nlohmann::json> After;
    // Sets the record in memory to the content its file held before the
    // change (none: the file had no such entry).
    std::function<void(const nlohmann::json* before)> Restore;
    // The record that holds the payment (the balance): it lands before the
    // others.
    bool LandsFirst = false;
  };
  // Keeps the write for the open change; false when no change is open (the
  // caller then writes at once, after BeforeWrite).
  static bool Keep(Write write);
  // Before a write outside a change: a journal not yet finished is finished
  // first; raises engine::StorageWriteException when it cannot be, so that
  // no record gets ahead of it.
  static void BeforeWrite();

  // The journal's place.
  static std::string JournalPath();

  // What the start-up accepts of a journal. Each answers an empty text
  // when it is fine, else what is wrong with it.
  struct Checks {
    // The file and entry are a record the catalogue knows, and after is that
    // record with every value in its range.
    std::function<std::string(const std::string& file, const std::string& entry, const nlohmann::json& after)>
        Record;
    // The action and its values fit the records it names.
    std::function<std::string(const nlohmann::json& journal)> Action;
  };
  // Finishes a journal left behind, or moves it aside (logged either way).
  // Files left by an older form of the journal are moved aside the same way.
  static void Recover(const Checks& checks);
  // A journal Recover could not finish (the disk refused it): the records
  // it names are to take its new contents in memory once they are loaded.
  // None when there is no such journal.
  static const nlohmann::json* Unfinished();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace UserDatas
