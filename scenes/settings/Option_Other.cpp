/*
 * Ties two toggles to the graphics part of the settings record. Start adds the listeners first and
 * sets the toggles from the record afterwards; from then on each change is written to the live
 * record at once, and nothing here saves it to storage.
 */
#include "scenes/settings/Option_Other.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/Retarget.h"
#include "engine/ui/Toggle.h"
#include "save/config/ConfigData.h"
#include "scenes/settings/OptionDialog.h"

namespace Option {

TW_DEFINE_TYPE(Option_Other, "Option.Option_Other") {
  TW_FIELD(DisablePostProcessToggle);
  TW_FIELD(HiTouchStelthToggle);
}

void Option_Other::Awake() {
  engine::Behaviour::Awake();
  Dialog = GetComponentInParent<OptionDialog>();
}

void Option_Other::Start() {
  engine::Behaviour::Start();
  // The listener captures nothing and looks the record up on each change, so it does not depend on
  // this tab being alive.
  if (DisablePostProcessToggle) DisablePostProcessToggle->onValueChanged.AddListener([](bool on) {
      UserDatas::ConfigData* config = UserDatas::ConfigData::Ins();
      if (!config) return;
      // The toggle is inverted: on stores 0, off stores 1.
      config->Graphic.QualitySettings = on ? 0 : 1;
      config->Graphic.UpdateValsetSettings();
    });
  if (HiTouchStelthToggle) HiTouchStelthToggle->onValueChanged.AddListener([](bool on) {
      if (UserDatas::ConfigData* config = UserDatas::ConfigData::Ins()) config->Graphic.IsStelthHiTouch = on;
    });
  // Set from the record through the handlers, as the tab first runs.
  if (const UserDatas::ConfigData* config = UserDatas::ConfigData::Ins()) {
    if (DisablePostProcessToggle) DisablePostProcessToggle->SetIsOn(config->Graphic.QualitySettings == 0);
    if (HiTouchStelthToggle) HiTouchStelthToggle->SetIsOn(config->Graphic.IsStelthHiTouch);
  }
}

// Dialog is left out because Awake looks it up from the parents.
void Option_Other::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(DisablePostProcessToggle, map);
  engine::Retarget(HiTouchStelthToggle, map);
}

}  // namespace Option
