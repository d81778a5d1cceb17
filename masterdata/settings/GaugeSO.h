#pragma once
// SO.GaugeSO: the default gauge settings; the play's gauge works on a deep copy.
#include "masterdata/settings/RegisteredObject.h"
#include "masterdata/settings/SingletonScriptableObject.h"

class GaugeSetting;

namespace SO {

class GaugeSO : public SingletonScriptableObjectAAS<GaugeSO> {
  TW_TYPE(GaugeSO, SingletonScriptableObjectAAS<GaugeSO>)
 public:
  GaugeSO() = default;
  GaugeSO(const GaugeSO&) = default;

  // The gauge settings as the play's class (registered as "GaugeSetting").
  template <class T = ::GaugeSetting>
  T* GetDefaultGaugeSettings() const {
    return DefaultGaugeSettings.As<T>();
  }

  // A default GaugeSetting of the play; a copy of this holder is a deep copy.
  RegisteredObject DefaultGaugeSettings{"GaugeSetting"};
};

}  // namespace SO
