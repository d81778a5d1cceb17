/*
 * Finds a difficulty's gauge entry by its integer value and registers the settings' fields.
 */
#include "play/gauge/GaugeSetting.h"

#include "engine/core/TypeInfo.h"
#include "framework/core/PrimitiveTypeExtensions.h"

::GaugeInfo* GaugeSetting::GetGaugeInfo(ID::DifficultID difficulty) {
  if (!PrimitiveTypeExtensions::IsRange(GaugeInfos, difficulty.IntValue())) return nullptr;
  // Points into the list itself: writes change these settings, and resizing or replacing the list
  // can leave the pointer dangling.
  return &GaugeInfos[static_cast<std::size_t>(difficulty.IntValue())];
}

const ::GaugeInfo* GaugeSetting::GetGaugeInfo(ID::DifficultID difficulty) const {
  return const_cast<GaugeSetting*>(this)->GetGaugeInfo(difficulty);
}

TW_DEFINE_TYPE(GaugeSetting, "GaugeSetting") {
  TW_FIELD(GaugeLimit);
  TW_FIELD(GaugeInfos);
}
