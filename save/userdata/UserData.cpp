/*
 * Loads, re-reads and saves the player's records. The four unique records live behind their own
 * classes' Ins(); the only state held here is the initialized flag. LoadUserDatas runs Load first,
 * then fills the keyed sets, and installs the StatusStore last, which is how the catalogues reach
 * them.
 */
#include "save/userdata/UserData.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "save/actor/ActorData.h"
#include "save/actor/ActorPairFiles.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/config/ConfigData.h"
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
#include "save/userdata/StatusStore.h"
#include "save/userdata/UserDataPreset.h"

using namespace UserDatas;

namespace {

// A function-local static is made on first use, so the flag can be asked for even while other
// files' statics are still being built.
bool& Initialized() {
  static bool initialized = false;
  return initialized;
}

// A default built in code, in its kind's asset.
template <class TRecord>
std::shared_ptr<SaveFileSO<TRecord>> FromConstructor() {
  // TRecord() is value-initialised, so the record's own constructor and member initialisers decide
  // what a fresh entry holds. Each call wraps a new record.
  return SaveFileSO<TRecord>::FromRecord(TRecord());
}

// A record left without a live instance (its default asset missing or of
// another kind, on a first start or with its file broken) starts from its
// code defaults, so that start-up never calls through a null record.
template <class TRecord>
void CodeDefaultWhenNone() {
  if (TRecord::Ins()) return;
  engine::Log::Error(TRecord::TypeName() + " has no default record; its code defaults are used.");
  TRecord::Initialize(TRecord());
}

}  // namespace

ActorData* UserData::Actor() { return ActorData::Ins(); }
ConfigData* UserData::Config() { return ConfigData::Ins(); }
StatisticsData* UserData::Statistics() { return StatisticsData::Ins(); }
UnlockData* UserData::Unlock() { return UnlockData::Ins(); }
bool UserData::IsInitialized() { return Initialized(); }
void UserData::IsInitialized(bool value) { Initialized() = value; }

// Covers the unique records only. Keyed entries are written through their own sets, as
// StatusStore::SaveItemStatus does for one item.
void UserData::Save() {
  ActorData::Save(nullptr, "");
  ConfigData::Save(nullptr, "");
  StatisticsData::Save(nullptr, "");
  UnlockData::Save(nullptr, "");
}

// All four loads come before the checks for a missing instance, since those checks look at what
// the loads left behind. The flag is set last, so an exception on the way leaves it as it was.
void UserData::Load(const UserDataPreset& preset) {
  ActorData::LoadOrDefault(preset.Actor, "", true);
  ConfigData::LoadOrDefault(preset.Config, "", true);
  StatisticsData::LoadOrDefault(preset.Statistics, "", true);
  UnlockData::LoadOrDefault(preset.Unlock, "", true);
  CodeDefaultWhenNone<ActorData>();
  CodeDefaultWhenNone<ConfigData>();
  CodeDefaultWhenNone<StatisticsData>();
  CodeDefaultWhenNone<UnlockData>();
  IsInitialized(true);
}

// Takes no preset and adds no code defaults, and it leaves the initialized flag alone.
// UserDataManager::Reload follows it with LoadUserDatas when it has a preset.
void UserData::Reload() {
  ActorData::Load("", true);
  ConfigData::Load("", true);
  StatisticsData::Load("", true);
  UnlockData::Load("", true);
}

void UserData::LoadUserDatas(const UserDataPreset& preset) {
  Load(preset);
  ActorStatusFiles::Ins().Initialize(preset.ActorStatus, true);
  ActorPairFiles::Ins().Initialize(preset.ActorPair, true);
  ResultFiles::Ins().Initialize(preset.ScoreResult, true);
  SongStatisticsFiles::Ins().Initialize(preset.SongStatistics, true);
  MapStatusFiles::Ins().Initialize(preset.MapStatus, true);
  EventStatusFiles::Ins().Initialize(FromConstructor<EventStatus>(), true);
  OrdealStatusFiles::Ins().Initialize(FromConstructor<OrdealStatus>(), true);
  RewardStatusFiles::Ins().Initialize(FromConstructor<RewardStatus>(), true);
  ConversationStatusFiles::Ins().Initialize(FromConstructor<ConversationStatus>(), true);
  TpProductStatusFiles::Ins().Initialize(FromConstructor<TpProductStatus>(), true);
  ItemStatusFiles::Ins().Initialize(FromConstructor<ItemStatus>(), true);
  // Comes last so that, on the first load, the catalogues get no store before the sets have their
  // defaults. An exception above skips it.
  StatusStore::Install();
}

// Appends to list without clearing it: first the directory's own files, then each sub-folder in
// depth. For "a" holding file "x" and folder "b" with file "y", it adds "a/x" and then "a/b/y".
// The top folder gets no prefix, so no path starts with a slash.
void UserData::FindFiles(const std::string& directory, std::vector<std::string>& list) {
  const std::string prefix = directory.empty() ? "" : directory + "/";
  for (const std::string& file : engine::SaveFiles::GetFiles(directory)) list.push_back(prefix + file);
  for (const std::string& folder : engine::SaveFiles::GetDirectories(directory)) {
    // Caught per folder, so one that can't be listed is logged and its siblings are still
    // searched. What it had already added stays in list. A failure to list the starting directory
    // itself reaches the caller.
    try {
      FindFiles(prefix + folder, list);
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }
}
