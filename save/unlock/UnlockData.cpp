/*
 * Keeps four lists of unlock entries, for songs, actors, maps and misc locks, and finds an entry
 * by a linear search that appends a locked one when there is none. InitializeContents first makes
 * the entries, then turns flags on from the catalogue, the rewards and the purchases, and saves.
 * The songs of the remote configuration come in through a separate call. The setters here turn
 * flags on and never off, so repeating these steps leaves earlier unlocks in place.
 */
#include "save/unlock/UnlockData.h"

#include "catalogue/world/IRewardStatus.h"
#include "catalogue/world/ITpProductStatus.h"
#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/catalogues/SongInfo.h"
#include "masterdata/ids/ProductStateID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardStateID.h"
#include "masterdata/ids/TpProductID.h"
#include "save/SaveDebugFlags.h"
#include "save/files/UniqueSaveFileBaseMembers.h"
#include "save/online/RemoteConfigManager.h"

namespace UserDatas {
namespace {

using Release = ID::ReleasableContentIDExtensions;

// The field argument is a pointer to the entry's ID member, which lets one search serve all four
// entry types. The first match wins, so a later duplicate read from a file has no effect on
// lookups.
template <class TList, class TID, class TField>
auto& FindOrAdd(TList& list, TID id, TField field) {
  for (auto& entry : list)
    if (entry.*field == id) return entry;
  auto& added = list.emplace_back();
  added.*field = id;
  return added;
}

// A flag list read from a file may be short; the difficulty's flag is made.
void EnsureFlags(DifBool& flags) {
  const auto count = static_cast<std::size_t>(ID::DifficultID::Count());
  // Only ever lengthens the list: with a count of 4 and three stored flags, a fourth is added as
  // false and the first three keep their values.
  if (flags.Value.size() < count) flags.Value.resize(count, false);
}

void LogUnlock(const std::string& what) {
  if (SaveDebugFlags::IsPutUnlockLog) engine::Log::Info("[Unlock] " + what);
}

template <class TEntry>
void Turn(TEntry& entry, const std::string& name) {
  // Logged only on the change from locked to unlocked, so grants repeated at a later start-up stay
  // out of the log.
  if (!entry.Unlocked) LogUnlock(name);
  entry.Unlocked = true;
}

}  // namespace

TW_DEFINE_TYPE(UnlockData, "UserDatas.UnlockData") {
  t.Implements<IUnlockData>();
  TW_FIELD(Songs);
  TW_FIELD(Actors);
  TW_FIELD(Maps);
  TW_FIELD(Misc);
}

TW_DEFINE_TYPE(UnlockData::SongStatus, "UserDatas.UnlockData.SongStatus") {
  TW_FIELD(SongID);
  TW_FIELD(Unlocked);
}
TW_DEFINE_TYPE(UnlockData::ActorStatus, "UserDatas.UnlockData.ActorStatus") {
  TW_FIELD(ActorID);
  TW_FIELD(Unlocked);
}
TW_DEFINE_TYPE(UnlockData::MapStatus, "UserDatas.UnlockData.MapStatus") {
  TW_FIELD(MapID);
  TW_FIELD(Unlocked);
}
TW_DEFINE_TYPE(UnlockData::MiscStatus, "UserDatas.UnlockData.MiscStatus") {
  TW_FIELD(MiscID);
  TW_FIELD(Unlocked);
}

std::string UnlockData::SongStatus::ToString() const {
  return NetFormat::Composite("{0} / {1}", {SongID.Title(), Unlocked.ToString()});
}
std::string UnlockData::ActorStatus::ToString() const {
  return NetFormat::Composite("{0} / {1}", {ActorID.DispName(), Unlocked ? "True" : "False"});
}
std::string UnlockData::MapStatus::ToString() const {
  return NetFormat::Composite("{0} / {1}", {MapID.EnumName(), Unlocked ? "True" : "False"});
}
std::string UnlockData::MiscStatus::ToString() const {
  return NetFormat::Composite("{0} / {1}", {MiscID.EnumName(), Unlocked ? "True" : "False"});
}

UnlockData::SongStatus& UnlockData::GetOrAddStatus(ID::SongID songID) {
  return FindOrAdd(Songs, songID, &SongStatus::SongID);
}
UnlockData::ActorStatus& UnlockData::GetOrAddStatus(ID::ActorID actorID) {
  return FindOrAdd(Actors, actorID, &ActorStatus::ActorID);
}
UnlockData::MapStatus& UnlockData::GetOrAddStatus(ID::MapID mapID) { return FindOrAdd(Maps, mapID, &MapStatus::MapID); }
UnlockData::MiscStatus& UnlockData::GetOrAddStatus(ID::MiscLockID miscID) {
  return FindOrAdd(Misc, miscID, &MiscStatus::MiscID);
}

void UnlockData::SetUnlock(ID::SongID songID, const std::vector<ID::DifficultID>& difficulties) {
  // The entry is made even when the list of difficulties is empty.
  SongStatus& entry = GetOrAddStatus(songID);
  EnsureFlags(entry.Unlocked);
  for (ID::DifficultID difficulty : difficulties) {
    const int d = difficulty.IntValue();
    // The sign is tested before the cast, because a negative value would turn into a huge index.
    if (d < 0 || static_cast<std::size_t>(d) >= entry.Unlocked.Value.size()) continue;
    if (!entry.Unlocked.Value[static_cast<std::size_t>(d)])
      LogUnlock(NetFormat::Composite("{0} / {1}", {songID.ToString(), difficulty.EnumName()}));
    entry.Unlocked.Value[static_cast<std::size_t>(d)] = true;
  }
}

void UnlockData::SetUnlock(ID::SongID songID) {
  SetUnlock(songID, {ID::DifficultID::Easy, ID::DifficultID::Normal, ID::DifficultID::Hard});
}

void UnlockData::SetUnlock(ID::ActorID actorID) { Turn(GetOrAddStatus(actorID), actorID.ToString()); }
void UnlockData::SetUnlock(ID::MapID mapID) { Turn(GetOrAddStatus(mapID), mapID.ToString()); }
void UnlockData::SetUnlock(ID::MiscLockID miscID) { Turn(GetOrAddStatus(miscID), miscID.ToString()); }

bool UnlockData::IsUnlocked(ID::SongID songID, ID::DifficultID difficulty) {
  if (!difficulty.IsValid()) return false;
  const DifBool& flags = GetOrAddStatus(songID).Unlocked;
  const auto d = static_cast<std::size_t>(difficulty.IntValue());
  // A list too short for the difficulty reads as locked. Unlike SetUnlock, the query does not
  // lengthen it.
  return d < flags.Value.size() && flags.Value[d];
}

bool UnlockData::IsUnlocked(ID::ActorID actorID) { return GetOrAddStatus(actorID).Unlocked; }
bool UnlockData::IsUnlocked(ID::MapID mapID) { return GetOrAddStatus(mapID).Unlocked; }
bool UnlockData::IsUnlocked(ID::MiscLockID miscID) { return GetOrAddStatus(miscID).Unlocked; }

void UnlockData::CheckInitialize() {
  // Entries that exist already keep their flags; just the missing ones are appended, locked.
  for (ID::SongID id : ID::SongID::MakeList())
    if (Release::IsDisplay(id)) GetOrAddStatus(id);
  for (ID::ActorID id : ID::ActorID::MakeList())
    if (Release::IsDisplay(id)) GetOrAddStatus(id);
  for (ID::MapID id : ID::MapID::MakeList())
    if (Release::IsDisplay(id)) GetOrAddStatus(id);
  for (ID::MiscLockID id : ID::MiscLockID::MakeList())
    if (Release::IsDisplay(id)) GetOrAddStatus(id);
  SaveThis("");
}

void UnlockData::InitializeContents() {
  // Has to run first to put new entries in MakeList order; otherwise the grants below would append
  // them in the order in which they happen.
  CheckInitialize();

  for (ID::SongID song : ID::SongID::DisplayList()) {
    std::shared_ptr<ID::SongInfo> info = song.SongInfo();
    if (!info) continue;
    // A song with defaults for Easy and Hard gets two calls of one difficulty each, and its Normal
    // flag stays as it was.
    for (int d = 0; d < ID::DifficultID::Count(); ++d)
      if (ID::SongInfo::At(info->DefaultUnlockState, ID::DifficultID(d))) SetUnlock(song, {ID::DifficultID(d)});
  }

  // Granted without a condition, so even a record loaded with empty lists ends up with two actors
  // and two maps.
  SetUnlock(ID::ActorID(ID::ActorID::Marbelle));
  SetUnlock(ID::ActorID(ID::ActorID::Pelwyn));
  SetUnlock(ID::MapID(ID::MapID::Main_00));
  SetUnlock(ID::MapID(ID::MapID::Main_01));

  for (ID::RewardID reward : ID::RewardID::MakeList()) {
    if (!Release::IsDisplay(reward)) continue;
    IRewardStatus* status = reward.Status();
    // A reward without a status, or in a state other than Achived, grants nothing.
    if (!status || status->GetStatusID() != ID::RewardStateID::Achived) continue;
    // The three tests are independent, so one reward can grant a song, an actor and a map
    // together. A target that is not displayed is passed over.
    if (ID::SongID song = reward.SongID(); song.IsValid() && Release::IsDisplay(song))
      for (ID::DifficultID d : reward.DifficultIDs()) SetUnlock(song, {d});
    if (ID::ActorID actor = reward.ActorID(); actor.IsValid() && Release::IsDisplay(actor)) SetUnlock(actor);
    if (ID::MapID map = reward.MapID(); map.IsValid() && Release::IsDisplay(map)) SetUnlock(map);
  }

  for (ID::TpProductID product : ID::TpProductID::MakeList()) {
    if (!Release::IsDisplay(product)) continue;
    ITpProductStatus* status = product.Status();
    // What a product grants is decided in PurchaseUnlock. It is called again at each run for a
    // displayed product already bought, so it has to tolerate repetition.
    if (status && status->GetStatusID() == ID::ProductStateID::Purchased) ID::TpProductID::PurchaseUnlock(product, false);
  }

  // Placed after all grants, so the log shows the state that is saved next.
  if (SaveDebugFlags::IsPutUnlockLog) {
    for (const SongStatus& e : Songs) engine::Log::Info("[Unlock] SongID " + e.ToString());
    for (const ActorStatus& e : Actors) engine::Log::Info("[Unlock] ActorID " + e.ToString());
    for (const MapStatus& e : Maps) engine::Log::Info("[Unlock] MapID " + e.ToString());
    for (const MiscStatus& e : Misc) engine::Log::Info("[Unlock] MiscLockID " + e.ToString());
  }
  // CheckInitialize has saved the bare entries already; this second save stores the grants made
  // since.
  SaveThis("");
}

void UnlockData::InitializeOnRemoteSettingsLoaded(const RemoteConfig_Data& flags) {
  // The call without difficulties opens Easy, Normal and Hard. A flag that is off does not lock a
  // song opened earlier.
  if (flags.IsOpen_Haloween2024) SetUnlock(ID::SongID(ID::SongID::p003));
  if (flags.IsOpen_Cristmas2024) SetUnlock(ID::SongID(ID::SongID::p005));
  SaveThis("");
}

void UnlockData::InitializeOnRemoteSettingsLoaded() {
  const RemoteConfigManager* manager = RemoteConfigManager::IsExist() ? RemoteConfigManager::Ins() : nullptr;
  // Both branches yield a temporary that lives until the call returns, so the callee must not keep
  // a reference to it.
  InitializeOnRemoteSettingsLoaded(manager ? manager->RemoteConfigs : RemoteConfig_Data());
}

template class UniqueSaveFileBase<UnlockData>;

}  // namespace UserDatas
