/*
 * Places one beat line from the gap between its beat time and the lane's clock, worked out afresh
 * in each Update, so no error builds up from frame to frame.
 */
#include "scenes/settings/JudgeAdjustLine.h"

#include <cmath>

#include "engine/core/TypeInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "scenes/settings/JudgeAdjustLane.h"

namespace Option {

TW_DEFINE_TYPE(JudgeAdjustLine, "Option.JudgeAdjustLine") {
  t.Implements<IGameObjectPoolRentable>();
  TW_FIELD(TargetGraphic);
}

void JudgeAdjustLine::Awake() {
  engine::Behaviour::Awake();
  RectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void JudgeAdjustLine::Update() {
  engine::Behaviour::Update();
  UpdatePosition();
}

void JudgeAdjustLine::UpdatePosition() {
  if (!Player || !RectTransform) return;
  const float delta = TargetSecond - Player->Player.TotalSecond();
  engine::Vector3 p = RectTransform->LocalPosition();
  // At Speed 100, a beat 2 s ahead sits at x = -200, one due now at 0, and one 0.5 s past at 50.
  p.x = -delta * Player->Speed;
  RectTransform->SetLocalPosition(p);
  const float scale = std::abs(delta) < kNearSecond ? kNearScale : 1.0f;
  RectTransform->SetLocalScale({scale, scale, scale});
  if (p.x > Player->LaneWidth()) {
    // The copy keeps the action alive if the call replaces onReturn_.
    const engine::Action back = onReturn_;
    if (back) back();
  }
}

void JudgeAdjustLine::OnCloned(const engine::CloneMap& map) {
  engine::Behaviour::OnCloned(map);
  engine::Retarget(TargetGraphic, map);
}

}  // namespace Option
