#pragma once
// RemoteConfig_AppAttributes: the app attributes sent with a remote
// configuration request and refreshed from its answer: the two text values.
#include <string>

#include "engine/core/TypeInfo.h"

namespace engine {
class RemoteConfigService;
}

class RemoteConfig_AppAttributes : public engine::Reflectable {
  TW_TYPE(RemoteConfig_AppAttributes, engine::Reflectable)
 public:
  // Empty until the first answer.
  std::string Hash_A;
  std::string Hash_B;

  // Each value from the answer, the empty text for a missing key. An error
  // is logged; what was set before it keeps its new value.
  void RestoreFromRemoteConfigs(const engine::RemoteConfigService& configs);
};

// RemoteConfig_UserAttributes: the user attributes sent with the request: none.
class RemoteConfig_UserAttributes : public engine::Reflectable {
  TW_TYPE(RemoteConfig_UserAttributes, engine::Reflectable)
};
