#pragma once
// SO.TouchSO: touch input thresholds.
#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class TouchSO : public SingletonScriptableObjectAAS<TouchSO> {
  TW_TYPE(TouchSO, SingletonScriptableObjectAAS<TouchSO>)
 public:
  TouchSO() = default;
  TouchSO(const TouchSO&) = default;

  // The finger identifier given to mouse clicks.
  int ClickFingerID = 100000000;
  // Degrees.
  float Direction4Threshold = 45.0f;
  float UpFlickOuterAllowableAngle = 15.0f;
};

}  // namespace SO
