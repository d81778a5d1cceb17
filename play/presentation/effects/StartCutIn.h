#pragma once
// PlayScene.StartCutIn: the banner before the chart starts: the gauges the
// play requires and the points a Boost skill adds.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Text.h"

namespace PlayScene {

class StartCutIn : public engine::Behaviour {
  TW_TYPE(StartCutIn, engine::Behaviour)
 public:
  engine::Ptr<engine::Animator> RootAnimator;
  engine::Ptr<engine::GameObject> SkillObject;
  engine::Ptr<engine::Text> SkillParamText;
  engine::Ptr<engine::Text> GaugeCountText;

  void SetParameters(int boostParam, int gaugeCount);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace PlayScene
