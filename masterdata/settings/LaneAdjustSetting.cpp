/*
 * Keeps one program-wide lookup in a function-local static, built on first use, so SetLookup and
 * Get can run in either order; an empty lookup yields _0.
 */
#include "masterdata/settings/LaneAdjustSetting.h"

namespace SO {
namespace {

LaneAdjustSetting::Lookup& Installed() {
  static LaneAdjustSetting::Lookup lookup;
  return lookup;
}

}  // namespace

void LaneAdjustSetting::SetLookup(Lookup lookup) { Installed() = std::move(lookup); }

ID::ConfigLaneAdjustID LaneAdjustSetting::Get() {
  const Lookup& lookup = Installed();
  return lookup ? lookup() : ID::ConfigLaneAdjustID::_0;
}

}  // namespace SO
