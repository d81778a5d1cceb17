#pragma once
// RemoteConfigManager: asks the remote configuration service once per run
// for "Hash_A" and "Hash_B"; a matching value opens its seasonal song for
// good and the user data is written. Nothing waits for the answer.
//
// The request begins in the manager's first frame. A failed step is logged
// and ends the request in Offline. An answer that arrives before the user
// data have loaded is held and applied when the start-up load ends
// (ApplyQueuedSettings), so the seasonal unlocks never meet records that are
// not there yet. The environment id, the comparison values, the answer's
// values and its body are never logged.
#include "engine/core/Enum.h"
#include "engine/core/Routine.h"
#include "engine/services/RemoteConfigService.h"
#include "framework/statemachine/SingletonDontDestroy.h"
#include "save/online/RemoteConfig_AppAttributes.h"
#include "save/online/RemoteConfig_Data.h"

class RemoteConfigManager : public SingletonDontDestroy<RemoteConfigManager> {
  TW_TYPE(RemoteConfigManager, SingletonDontDestroy<RemoteConfigManager>)
 public:
  TW_NESTED_ENUM(eState, None, Loading, Online, Offline, OfflineCache)

  eState State = eState::None;
  RemoteConfig_Data RemoteConfigs;
  RemoteConfig_UserAttributes UserAttributes;
  RemoteConfig_AppAttributes AppAttributes;
  engine::ConfigResponse LastConfigResponse;

  bool IsSettingsExist() const { return State == eState::Online || State == eState::OfflineCache; }
  bool IsLoaded() const { return State > eState::Loading; }
  // An answer is held until the user data have loaded.
  bool IsApplyQueued() const { return _isApplyQueued; }

  // Service initialisation and anonymous sign-in; ends with a failed call's error.
  engine::Routine InitializeRemoteConfigAsync(engine::ServiceError& error);
  // The handler of the service's fetch-completed event.
  void ApplyRemoteSettings(const engine::ConfigResponse& response);
  // Applies a held answer's unlocks and writes the user data, once they
  // have loaded; the start-up load calls it at its end.
  void ApplyQueuedSettings();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine RequestRoutine();
  void Fail(const std::string& what);
  void ApplyUnlocks();

  bool _isRequested = false;
  bool _isHandlerAdded = false;
  bool _isApplyQueued = false;
};
