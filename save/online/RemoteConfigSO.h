#pragma once
// SO.RemoteConfigSO: the deployment's remote configuration settings: the
// service environment and the two comparison values. They are secrets of the
// deployment: they come only from this settings asset (empty by default, so
// nothing matches), and nothing logs them.
#include <string>

#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class RemoteConfigSO : public SingletonScriptableObjectAAS<RemoteConfigSO> {
  TW_TYPE(RemoteConfigSO, SingletonScriptableObjectAAS<RemoteConfigSO>)
 public:
  RemoteConfigSO() = default;
  RemoteConfigSO(const RemoteConfigSO&) = default;

  // A GUID of 36 characters naming the remote configuration environment.
  std::string EnvironmentID;
  // 40 lower-case hexadecimal digits each: what "Hash_A" and "Hash_B" must equal.
  std::string Hash_A;
  std::string Hash_B;
};

}  // namespace SO
