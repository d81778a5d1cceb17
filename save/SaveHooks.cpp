/*
 * Connects the vibration switch and the lane-adjust setting to the saved configuration through
 * callbacks.
 */
#include "save/SaveHooks.h"

#include "framework/ui/Viverator.h"
#include "masterdata/settings/LaneAdjustSetting.h"
#include "save/config/ConfigData.h"

namespace UserDatas {

// Both callbacks fetch the record when they are called, not at installation, so a record that goes
// live later is used from then on.
void SaveHooks::Install() {
  Viverator::SetEnableSource([] {
    const ConfigData* config = ConfigData::Ins();
    return config ? config->Game.IsViveration : ConfigData::GAME().IsViveration;
  });
  ::SO::LaneAdjustSetting::SetLookup([] {
    const ConfigData* config = ConfigData::Ins();
    return config ? config->Game.LaneAdjust : ConfigData::GAME().LaneAdjust;
  });
}

void SaveHooks::Uninstall() {
  Viverator::SetEnableSource(nullptr);
  ::SO::LaneAdjustSetting::SetLookup(nullptr);
}

}  // namespace UserDatas
