#pragma once
// SO.FxSO: the judge-pillar effect.
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class FxSO : public SingletonScriptableObjectAAS<FxSO> {
  TW_TYPE(FxSO, SingletonScriptableObjectAAS<FxSO>)
 public:
  FxSO() = default;
  FxSO(const FxSO&) = default;

  // Seconds.
  float DisplayTime = 0.1f;
  engine::AnimationCurve PillerAlphaCurve;
  // One colour per judgement.
  std::vector<engine::Color> PillerColor = std::vector<engine::Color>(4, engine::Color(0, 0, 0, 0));
};

}  // namespace SO
