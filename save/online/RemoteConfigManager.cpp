/*
 * Fetches the remote configuration and turns its answer into seasonal unlocks. Start launches
 * RequestRoutine, which signs in when the internet is reachable, hooks ApplyRemoteSettings to the
 * service and fetches. The answer becomes flags in RemoteConfigs, and ApplyUnlocks writes them
 * into the user data at once or, if that is not loaded, when ApplyQueuedSettings is called.
 */
#include "save/online/RemoteConfigManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/OnlineServices.h"
#include "save/online/RemoteConfigSO.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"

TW_DEFINE_TYPE(RemoteConfigManager, "RemoteConfigManager") {}

void RemoteConfigManager::Start() {
  SingletonDontDestroy::Start();
  if (_isRequested) return;
  // Set before the coroutine starts, so a repeated Start makes no second request.
  _isRequested = true;
  StartCoroutine(RequestRoutine());
}

void RemoteConfigManager::OnDestroy() {
  if (_isHandlerAdded) {
    try {
      // Must name the same object and method as the += in RequestRoutine; a handler left behind
      // would let the service call a destroyed manager.
      engine::OnlineServices::Get().RemoteConfig().FetchCompleted -=
          engine::ActionOf<const engine::ConfigResponse&>(this, &RemoteConfigManager::ApplyRemoteSettings);
    } catch (const std::exception&) {
      // The services are gone with their runtime: nothing is left to unhook.
    }
    _isHandlerAdded = false;
  }
  SingletonDontDestroy::OnDestroy();
}

void RemoteConfigManager::Fail(const std::string& what) {
  engine::Log::Error("[RemoteConfig] request failed: " + what);
  // Offline ranks above Loading, so IsLoaded() turns true after a failure too.
  State = eState::Offline;
}

// The outcome comes back through error, which is left untouched on success. The reference must
// outlive the waits; RequestRoutine keeps the object in its own coroutine frame.
engine::Routine RemoteConfigManager::InitializeRemoteConfigAsync(engine::ServiceError& error) {
  engine::RemoteConfigService& service = engine::OnlineServices::Get().RemoteConfig();
  engine::ServiceCall init = service.InitializeAsync();
  co_yield init.Wait();
  if (init.IsFailed()) {
    error = init.Error();
    co_return;
  }
  if (!service.IsSignedIn()) {
    engine::ServiceCall signIn = service.SignInAnonymouslyAsync();
    co_yield signIn.Wait();
    if (signIn.IsFailed()) error = signIn.Error();
  }
}

engine::Routine RemoteConfigManager::RequestRoutine() {
  State = eState::Loading;
  // A pointer, because it is set inside the try and used after it.
  engine::RemoteConfigService* service = nullptr;
  try {
    service = &engine::OnlineServices::Get().RemoteConfig();
    service->SetEnvironmentID(SO::RemoteConfigSO::Ins()->EnvironmentID);
  } catch (const std::exception& e) {
    Fail(e.what());
    co_return;
  }
  // Offline, initialisation and sign-in are skipped but the fetch below still runs; its answer
  // decides what happens next.
  if (service->IsInternetReachable()) {
    engine::ServiceError error;
    co_yield InitializeRemoteConfigAsync(error);
    if (error.code != engine::ServiceErrorCode::None) {
      Fail(engine::EnumName(error.code) + " " + error.message);
      co_return;
    }
  }
  try {
    // Hooked before the fetch so that an answer delivered during the call is not missed. The flag
    // follows at once, so OnDestroy unhooks even if FetchConfigs throws.
    service->FetchCompleted += engine::ActionOf<const engine::ConfigResponse&>(this, &RemoteConfigManager::ApplyRemoteSettings);
    _isHandlerAdded = true;
    service->FetchConfigs(UserAttributes, AppAttributes);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

void RemoteConfigManager::ApplyRemoteSettings(const engine::ConfigResponse& response) {
  const engine::RemoteConfigService& service = engine::OnlineServices::Get().RemoteConfig();
  engine::Log::Info("[RemoteConfig] requestStatus : " + engine::EnumName(response.requestStatus));
  engine::Log::Info("[RemoteConfig] requestOrigin : " + engine::EnumName(response.requestOrigin));
  engine::Log::Info("[RemoteConfig] assignmentId : " + service.AssignmentId());
  engine::Log::Info("[RemoteConfig] configType : " + service.ConfigType());
  for (const auto& [name, value] : response.headers) engine::Log::Info("[RemoteConfig] header " + name + " : " + value);
  LastConfigResponse = response;

  if (response.requestStatus != engine::ConfigRequestStatus::Success) {
    // Flags and unlocks stay as they were.
    engine::Log::Warning("[RemoteConfig] no configuration: the seasonal content stays as it is");
    State = eState::Offline;
    return;
  }
  // A successful answer from another origin than Remote leaves State at Offline, yet its values
  // are still converted and applied below.
  State = response.requestOrigin == engine::ConfigOrigin::Remote ? eState::Online : eState::Offline;
  // Must come before Convert, which compares the values stored here.
  AppAttributes.RestoreFromRemoteConfigs(service);
  RemoteConfigs.Convert(AppAttributes);
  if (!UserData::IsInitialized()) {
    // The flag only marks work as pending; the flags to apply wait in RemoteConfigs, so a later
    // answer before the load replaces them.
    _isApplyQueued = true;
    engine::Log::Info("[RemoteConfig] the user data are not loaded yet; the answer is applied after they are");
    return;
  }
  ApplyUnlocks();
}

void RemoteConfigManager::ApplyQueuedSettings() {
  // A call before the user data are loaded keeps the answer queued for the next call.
  if (!_isApplyQueued || !UserData::IsInitialized()) return;
  // Cleared first, and ApplyUnlocks catches a failed save, so a held answer is tried once.
  _isApplyQueued = false;
  ApplyUnlocks();
}

void RemoteConfigManager::ApplyUnlocks() {
  try {
    UserData::Unlock()->InitializeOnRemoteSettingsLoaded(RemoteConfigs);
    // Saved after the unlocks are set, so that the file contains them; if this throws, they stay
    // changed in memory.
    UserData::Save();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[RemoteConfig] the seasonal unlocks could not be saved: ") + e.what());
  }
}
