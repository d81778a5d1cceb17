/*
 * Registers the mouse finger identifier and the angle thresholds for loading.
 */
#include "masterdata/settings/TouchSO.h"

namespace SO {

TW_DEFINE_TYPE(TouchSO, "SO.TouchSO") {
  TW_FIELD(ClickFingerID);
  TW_FIELD(Direction4Threshold);
  TW_FIELD(UpFlickOuterAllowableAngle);
}

}  // namespace SO
