#pragma once
// SO.JudgePillerParams: a settings class without fields that nothing reads.
#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class JudgePillerParams : public SingletonScriptableObject<JudgePillerParams> {
  TW_TYPE(JudgePillerParams, SingletonScriptableObject<JudgePillerParams>)
 public:
  JudgePillerParams() = default;
  JudgePillerParams(const JudgePillerParams&) = default;
};

}  // namespace SO
