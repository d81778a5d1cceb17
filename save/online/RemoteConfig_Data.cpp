/*
 * Decides which seasonal flags are open by comparing the answer's two texts with those in the
 * settings asset. RestoreFromRemoteConfigs fills the attributes from the service first, then
 * Convert compares them; the overload that takes settings explicitly does the work for both.
 */
#include "save/online/RemoteConfig_Data.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigService.h"
#include "save/online/RemoteConfigSO.h"
#include "save/online/RemoteConfig_AppAttributes.h"

namespace {

bool Matches(const std::string& value, const std::string& expected) {
  // A missing key arrives as empty text, and an unset setting is empty too; without these checks
  // the two would match and open the content.
  return !value.empty() && !expected.empty() && value == expected;
}

}  // namespace

TW_DEFINE_TYPE(RemoteConfig_Data, "RemoteConfig_Data") {
  TW_FIELD(IsOpen_Haloween2024);
  TW_FIELD(IsOpen_Cristmas2024);
}

TW_DEFINE_TYPE(RemoteConfig_AppAttributes, "RemoteConfig_AppAttributes") {
  TW_FIELD(Hash_A);
  TW_FIELD(Hash_B);
}

TW_DEFINE_TYPE(RemoteConfig_UserAttributes, "RemoteConfig_UserAttributes") {}

void RemoteConfig_Data::Convert(const RemoteConfig_AppAttributes& attributes, const SO::RemoteConfigSO& settings) {
  // Both flags are assigned afresh, so a later answer that does not match closes them again.
  IsOpen_Haloween2024 = Matches(attributes.Hash_A, settings.Hash_A);
  IsOpen_Cristmas2024 = Matches(attributes.Hash_B, settings.Hash_B);
}

void RemoteConfig_Data::Convert(const RemoteConfig_AppAttributes& attributes) {
  Convert(attributes, *SO::RemoteConfigSO::Ins());
}

void RemoteConfig_AppAttributes::RestoreFromRemoteConfigs(const engine::RemoteConfigService& configs) {
  try {
    Hash_A = configs.GetString("Hash_A", "");
    Hash_B = configs.GetString("Hash_B", "");
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}
