#pragma once
// UserDataManager: loads all player data at start-up (Load) and reads the
// save files again when the title screen asks for it (Reload). A
// persistent object, made on first use.
//
// The navigator voice sheet is loaded by the scene flow above this layer:
// it installs its loader with SetSystemVoiceLoader at start-up; without one
// the voice step is skipped.
#include <functional>
#include <memory>

#include "engine/assets/AssetReference.h"
#include "engine/core/Routine.h"
#include "framework/statemachine/SingletonDontDestroy.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "save/userdata/UserDataPreset.h"

class UserDataManager : public SingletonDontDestroy<UserDataManager> {
  TW_TYPE(UserDataManager, SingletonDontDestroy<UserDataManager>)
 public:
  // The preset's address in the content.
  static constexpr const char* kDefaultPresetAddress = "UserData/UserDataPreset";

  // The UserDataPreset to load.
  engine::AssetReference DefaultUserDataRef{kDefaultPresetAddress};
  // Not read.
  bool IsDebugUserDataEnable = false;
  std::shared_ptr<UserDatas::UserDataPreset> DebugUserData;

  // The start-up load: the preset, a change cut short finished or refused
  // (SaveChange::Recover), then every record (stored or default), the
  // unlock rules, one more launch, all four unique records written; then
  // the navigator voice and the saved sound and quality settings take effect.
  // An answer of the remote configuration that came in before is applied
  // at the end.
  engine::Routine Load();
  // Re-reads every record with the preset of the start-up load; applies no
  // rule, counts no launch and writes nothing.
  engine::Routine Reload();

  // The preset of the start-up load; none before it or when it failed to load.
  const std::shared_ptr<UserDatas::UserDataPreset>& DefaultUserData() const { return _defaultUserData; }

  // Loads the navigator voice sheet of a skin; the routine ends when it is loaded.
  using SystemVoiceLoader = std::function<engine::Routine(ID::SystemVoiceSkinID)>;
  static void SetSystemVoiceLoader(SystemVoiceLoader loader);

 private:
  engine::Routine ApplySettings();

  std::shared_ptr<UserDatas::UserDataPreset> _defaultUserData;
};
