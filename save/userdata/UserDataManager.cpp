/*
 * Runs the start-up load and the later re-read as routines. Load keeps the preset in
 * _defaultUserData, and Reload uses it again. In both, the records are read before an unfinished
 * change is laid over them in memory, and the settings are applied last. Exceptions from the
 * record steps are logged, not passed on.
 */
#include "save/userdata/UserDataManager.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "framework/core/IOUtil.h"
#include "save/SaveDebugFlags.h"
#include "save/actor/ActorData.h"
#include "save/config/ConfigData.h"
#include "save/online/RemoteConfigManager.h"
#include "save/files/SaveChange.h"
#include "save/result/StatisticsData.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/SaveChangeChecks.h"
#include "save/userdata/UserData.h"

using namespace UserDatas;

namespace {

// Empty until SetSystemVoiceLoader fills it; an empty std::function tests false, which is how
// ApplySettings knows to skip the voice.
UserDataManager::SystemVoiceLoader& VoiceLoader() {
  static UserDataManager::SystemVoiceLoader loader;
  return loader;
}

}  // namespace

TW_DEFINE_TYPE(UserDataManager, "UserDataManager") {
  TW_FIELD(DefaultUserDataRef);
  TW_FIELD(IsDebugUserDataEnable);
}

void UserDataManager::SetSystemVoiceLoader(SystemVoiceLoader loader) { VoiceLoader() = std::move(loader); }

engine::Routine UserDataManager::Load() {
  engine::AssetHandle<UserDataPreset> handle = engine::Assets::LoadAsync<UserDataPreset>(DefaultUserDataRef.RuntimeKey());
  while (!handle.IsDone()) co_yield nullptr;
  _defaultUserData = handle.Result();

  try {
    // Thrown inside the try so that a missing preset ends in the same log as other failures, with
    // no recovery, load or save attempted.
    if (!_defaultUserData)
      throw engine::InvalidOperationException("UserDataPreset " + DefaultUserDataRef.RuntimeKey() +
                                              " is not loaded: " + handle.Error());
    // A change cut short is finished (or refused) before anything reads the records.
    SaveChange::Recover(SaveChangeChecks::Make());
    UserData::LoadUserDatas(*_defaultUserData);
    // One the disk would not let it finish goes on in memory, and is finished before the next write.
    if (const nlohmann::json* unfinished = SaveChange::Unfinished()) SaveChangeChecks::TakeInMemory(*unfinished);
    // Runs after the unfinished change is in memory, so the unlock rules work on the records with
    // that change whole.
    UserData::Unlock()->InitializeContents();
    UserData::Statistics()->RanchCount += 1;
    // Stores the new launch count together with what the unlock rules changed. If an earlier step
    // throws, this write is skipped.
    UserData::Save();
  } catch (const std::exception& e) {
    IOUtil::PutQualifiedLog(e);
  }

  // Also reached after a failed load; ApplySettings ends at once when there is no config record.
  co_yield ApplySettings();

  if (SaveDebugFlags::IsAutoSupplyTP && UserData::Actor()) UserData::Actor()->SetTP(100000);

  if (RemoteConfigManager::IsExist()) RemoteConfigManager::Ins()->ApplyQueuedSettings();
}

engine::Routine UserDataManager::Reload() {
  try {
    UserData::Reload();
    // The unique records were re-read above without needing a preset; the keyed sets need its
    // defaults, so they are read only when the start-up load got one.
    if (_defaultUserData) UserData::LoadUserDatas(*_defaultUserData);
    else engine::Log::Error("UserDataPreset is not loaded; the keyed records are not read again.");
    // The files still hold the old contents of an unfinished change, so reading them again undoes
    // it in memory and it has to be laid over once more.
    if (const nlohmann::json* unfinished = SaveChange::Unfinished()) SaveChangeChecks::TakeInMemory(*unfinished);
  } catch (const std::exception& e) {
    IOUtil::PutQualifiedLog(e);
  }
  co_yield ApplySettings();
}

engine::Routine UserDataManager::ApplySettings() {
  ConfigData* config = UserData::Config();
  if (!config) co_return;
  if (const SystemVoiceLoader& loader = VoiceLoader()) co_yield loader(config->System.SystemVoice);
  config->Game.UpdateSoundCategoryVolume();
  config->Graphic.UpdateValsetSettings();
}
