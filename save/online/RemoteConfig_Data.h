#pragma once
// RemoteConfig_Data: the seasonal flags derived from a remote configuration
// answer; both off until an answer is converted.
#include "engine/core/TypeInfo.h"

class RemoteConfig_AppAttributes;

namespace SO {
class RemoteConfigSO;
}

class RemoteConfig_Data : public engine::Reflectable {
  TW_TYPE(RemoteConfig_Data, engine::Reflectable)
 public:
  bool IsOpen_Haloween2024 = false;
  bool IsOpen_Cristmas2024 = false;

  // Each flag is on when its answer value equals the comparison value of the
  // settings exactly (letter case counts); an empty value on either side
  // never matches.
  void Convert(const RemoteConfig_AppAttributes& attributes, const ::SO::RemoteConfigSO& settings);
  void Convert(const RemoteConfig_AppAttributes& attributes);
};
