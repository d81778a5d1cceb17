/*
 * Judges a journal of save changes and can copy its records into the save objects in memory. Make
 * hands out two checks: Record looks at one record's file, entry and content, and Action at the
 * points and price of the whole change. Both return an empty text for a pass and a reason for a
 * refusal. TakeInMemory does not run these checks itself; it finds the object for each record and
 * reads the new content over it.
 */
#include "save/userdata/SaveChangeChecks.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Serialize.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/TpProductID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/config/ConfigData.h"
#include "save/keys/MapStatusKey.h"
#include "save/keys/OrdealStatusKey.h"
#include "save/progress/ConversationStatusFiles.h"
#include "save/progress/EventStatusFiles.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/MapStatusFiles.h"
#include "save/progress/OrdealStatusFiles.h"
#include "save/progress/RewardStatusFiles.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/result/ResultFiles.h"
#include "save/result/SongStatisticsFiles.h"
#include "save/result/StatisticsData.h"
#include "save/unlock/UnlockData.h"

namespace UserDatas {
namespace {
using nlohmann::json;

// after read as the record and written again is after: nothing in it was
// unknown, clamped or of the wrong kind.
template <class TRecord>
std::string InRange(const json& after) {
  if (!after.is_object()) return "its content is not a record";
  auto record = std::make_unique<TRecord>();
  try {
    engine::SerializeContext ctx;
    ctx.source = "the journal";
    using engine::ReadJson;
    ReadJson(after, *record, ctx);
    json back;
    using engine::WriteJson;
    WriteJson(back, *record);
    // The whole trees are compared, so a field that the round trip adds, drops or alters makes the
    // record fail. If 120 were read as 99, back would hold 99 and differ.
    return back == after ? std::string() : "a value outside its range";
  } catch (const std::exception& e) {
    // An exception from reading or writing becomes the reason for refusal and does not reach the
    // caller.
    return std::string("its content cannot be read: ") + e.what();
  }
}

template <class TRecord>
std::optional<std::string> Unique(const std::string& file, const std::string& entry, const json& after) {
  // Here nullopt means that the file belongs to another type and the next check should try; a
  // known file with a wrong entry is refused at once.
  if (file != TRecord::GetName("")) return std::nullopt;
  if (entry != TRecord::TypeName()) return "an entry its file does not have";
  return InRange<TRecord>(after);
}

template <class TFiles, class TRecord>
std::optional<std::string> Keyed(const std::string& file, const std::string& entry, const json& after) {
  TFiles& files = TFiles::Ins();
  // Rebuilt for each check, so the keys follow the current display list and not an earlier one.
  files.MakeDefaultKeys();
  // Path and entry must both match, because several keys can share a file, as the difficulties of
  // a song do in the play counters.
  for (const auto& key : files.DefaultKeys)
    if (key.FilePath() == file && key.EntryKey() == entry)
      return InRange<TRecord>(after);
  return std::nullopt;
}

// Fills the existing object in place instead of replacing it, so whoever holds a pointer to it
// sees the new values.
template <class TRecord>
void ReadOver(const json& after, TRecord& typed) {
  engine::SerializeContext ctx;
  ctx.source = "the journal";
  using engine::ReadJson;
  ReadJson(after, typed, ctx);
}

template <class TRecord>
bool UniqueInMemory(const std::string& file, const std::string& entry, const json& after) {
  // Without an object in memory there is nothing to read over, which counts as not taken.
  if (file != TRecord::GetName("") || entry != TRecord::TypeName() || !TRecord::Ins()) return false;
  ReadOver(after, *TRecord::Ins());
  return true;
}

template <class TFiles, class TRecord>
bool KeyedInMemory(const std::string& file, const std::string& entry, const json& after) {
  TFiles& files = TFiles::Ins();
  // Uses DefaultKeys as they stand, unlike Keyed. If nothing has filled them yet, no key matches
  // and the record is not taken.
  for (const auto& key : files.DefaultKeys)
    if (key.FilePath() == file && key.EntryKey() == entry) {
      // The true allows creation, so a record that was not loaded before can still be read over.
      std::shared_ptr<TRecord> record = files.Load(key, true);
      ReadOver(after, *record);
      // Runs after the read so that the key has the last word, as with the song and difficulty of
      // a ScoreResult.
      record->CheckIntegrity(key);
      return true;
    }
  return false;
}

std::string Record(const std::string& file, const std::string& entry, const json& after) {
  // The first check to return a text decides, and an empty text is a decision too. A new record
  // type has to be added both here and in TakeInMemory.
  for (auto check : {Unique<ActorData>, Unique<ConfigData>, Unique<StatisticsData>, Unique<UnlockData>,
                     Keyed<ActorStatusFiles, ActorStatus>, Keyed<ActorPairFiles, ActorPair>, Keyed<ResultFiles, ScoreResult>, Keyed<SongStatisticsFiles, SongStatistics>,
                     Keyed<MapStatusFiles, MapStatus>, Keyed<EventStatusFiles, EventStatus>, Keyed<OrdealStatusFiles, OrdealStatus>,
                     Keyed<RewardStatusFiles, RewardStatus>, Keyed<ConversationStatusFiles, ConversationStatus>, Keyed<TpProductStatusFiles, TpProductStatus>,
                     Keyed<ItemStatusFiles, ItemStatus>})
    if (std::optional<std::string> why = check(file, entry, after)) return *why;
  return "a record the catalogue does not know";
}

const json* RecordOf(const json& journal, const std::string& file) {
  // Gives the first record of the file. The pointer leads into the journal and is valid only as
  // long as that is unchanged.
  for (const json& r : journal["Records"])
    if (r.value("File", std::string()) == file) return &r;
  return nullptr;
}

std::int64_t Number(const json& j, const char* field, std::int64_t otherwise) {
  auto it = j.find(field);
  // Only JSON integers pass: 3 gives 3, while 3.0 or a text gives the fallback, just like a
  // missing field.
  return it != j.end() && it->is_number_integer() ? it->get<std::int64_t>() : otherwise;
}

std::string Action(const json& journal) {
  const std::string action = journal.value("Action", std::string());
  const json values = journal.value("Values", json::object());
  // The balance before and after; a change that does not write it moves nothing.
  const json* actor = RecordOf(journal, ActorData::GetName(""));
  // Here -1 marks a balance that is not given. An actor record without it is refused below,
  // whereas a journal with no actor record goes on with a delta of 0.
  const std::int64_t before = actor && actor->contains("Before") ? Number((*actor)["Before"], "TP", -1) : -1;
  const std::int64_t after = actor ? Number((*actor)["After"], "TP", -1) : -1;
  if (actor && (before < 0 || after < 0)) return "a balance it does not give";
  const std::int64_t delta = actor ? after - before : 0;
  // A payment of price from the balance before.
  auto pays = [&](std::int64_t price) -> std::string {
    // The price must lie between 1 and MaxTP, so a price of 0 is refused as well. Then the balance
    // has to fall by exactly that amount: 500 before with a price of 120 demands 380 after.
    if (price < 1 || price > ActorData::MaxTP) return "a price no way, product or ordeal has";
    if (before < price || after != before - price) return "a balance that does not match its price";
    return {};
  };

  // A play may add points or leave them alone, so only a negative delta is refused.
  if (action == "PlayResult") return delta >= 0 ? "" : "a play that takes points";
  if (action == "ExpItems" || action == "MapEvent" || action == "MapReward" || action == "PlayStart") return delta == 0 ? "" : "points moved by a change without a price";
  if (action == "Purchase") {
    const ID::TpProductID product = ID::TpProductID::Parse(values.value("Product", std::string()));
    if (!product.IsValid()) return "a product the catalogue does not know";
    // A purchase without an actor record fails here, because before is then -1 and lower than any
    // accepted price.
    return pays(product.RequireTP());
  }
  if (action == "OrdealSkip") {
    const ID::OrdealID ordeal = ID::OrdealID::Parse(values.value("Ordeal", std::string()));
    if (!ordeal.IsValid()) return "an ordeal the catalogue does not know";
    const json* status = RecordOf(journal, OrdealStatusKey(ordeal).FilePath());
    // The price depends on the count before this change; a status without a Before counts as 0.
    const std::int64_t count =
        status && status->contains("Before") ? Number((*status)["Before"], "ChallengesCount", 0) : 0;
    const std::int64_t price = Number(values, "Price", -1);
    // The stated price has to equal the ordeal's own for that count, and pays then checks that the
    // same amount left the balance.
    if (price != ordeal.GetRemediesTP(static_cast<std::int32_t>(count))) return "a price the ordeal does not ask";
    return pays(price);
  }
  if (action == "MapMove") {
    const ID::MapID map = ID::MapID::Parse(values.value("Map", std::string()));
    if (!map.IsValid()) return "a world the catalogue does not know";
    if (Number(values, "Step", -1) < 0) return "a step the world does not have";
    const json* arrival = RecordOf(journal, MapStatusKey(map).FilePath());
    // A move may lack the actor record, and then it is free, but a payment must come with the
    // map's record.
    if (actor && !arrival) return "a payment without its arrival";
    if (arrival) {
      bool reached = false;
      // Step 4 passes only if StepStatus holds an element with StepID 4 after the change. An
      // element without a StepID reads as -1 and cannot match, since negative steps were refused
      // above.
      for (const json& step : arrival->at("After").value("StepStatus", json::array()))
        if (step.is_object() && Number(step, "StepID", -1) == Number(values, "Step", -1)) reached = true;
      if (!reached) return "a step the world does not have";
    }
    // A missing Price reads as -1, which pays refuses.
    return actor ? pays(Number(values, "Price", -1)) : "";
  }
  return "an action the game does not know";
}

}  // namespace

SaveChange::Checks SaveChangeChecks::Make() { return SaveChange::Checks{Record, Action}; }

void SaveChangeChecks::TakeInMemory(const json& journal) {
  // Each record needs File, Entry and After: at throws when one is missing, and the records before
  // it have been read in by then.
  for (const json& r : journal.at("Records")) {
    const std::string file = r.at("File").get<std::string>();
    const std::string entry = r.at("Entry").get<std::string>();
    const json& after = r.at("After");
    // Types are tried in turn until one takes the record. One that no type takes is passed over,
    // and the loop goes on with the next.
    for (auto take : {UniqueInMemory<ActorData>, UniqueInMemory<ConfigData>, UniqueInMemory<StatisticsData>,
                      UniqueInMemory<UnlockData>, KeyedInMemory<ActorStatusFiles, ActorStatus>,
                      KeyedInMemory<ActorPairFiles, ActorPair>, KeyedInMemory<ResultFiles, ScoreResult>,
                      KeyedInMemory<SongStatisticsFiles, SongStatistics>, KeyedInMemory<MapStatusFiles, MapStatus>,
                      KeyedInMemory<EventStatusFiles, EventStatus>, KeyedInMemory<OrdealStatusFiles, OrdealStatus>,
                      KeyedInMemory<RewardStatusFiles, RewardStatus>,
                      KeyedInMemory<ConversationStatusFiles, ConversationStatus>,
                      KeyedInMemory<TpProductStatusFiles, TpProductStatus>, KeyedInMemory<ItemStatusFiles, ItemStatus>})
      if (take(file, entry, after)) break;
  }
}

}  // namespace UserDatas
