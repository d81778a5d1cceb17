/*
 * Recomputes size, position and scale from a target, each axis of size and position under its own
 * flag. UpdateRect reads the current values into locals, records and changes the flagged ones,
 * then writes back what really differs. An unflagged value therefore keeps what it had.
 */
#include "framework/ui/RectSizeFitter.h"

#include "engine/core/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "framework/core/TransformExtensions.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(RectSizeFitter, "ValsetEngine.UI.RectSizeFitter") {
  TW_FIELD(m_Target);
  TW_FIELD(m_Axis);
  TW_FIELD(Padding);
}

void RectSizeFitter::UpdateRect() {
  engine::RectTransform* target = m_Target.Get();
  // An inactive fitter or one without a target leaves the rect as it is.
  if (!IsActive() || !target) return;
  m_Tracker.Clear();
  engine::RectTransform* self = rect();
  if (!self) return;
  engine::Vector2 s = self->SizeDelta();
  engine::Vector3 q = self->Position();
  engine::Vector3 k = self->LocalScale();
  engine::Vector3 ownScale = self->LossyScale(), targetScale = target->LossyScale();
  using P = engine::DrivenTransformProperties;
  // Size flags also take over the local scale on that axis and set it to 1.
  if (HasFlag(m_Axis, eAxis::SizeX)) {
    Drive(self, P::SizeDeltaX | P::ScaleX);
    // An unstretched target's size is converted by the ratio of the two overall scales: 100 wide
    // at scale 1, seen from an own scale of 2, gives 50.
    float width = TransformExtensions::IsStretchX(target) ? target->GetRect().width + target->SizeDelta().x
                                                          : target->SizeDelta().x * targetScale.x / ownScale.x;
    k.x = 1;
    // A zero own scale makes the quotient above meaningless; it is discarded and the size becomes
    // 0. Otherwise padding is added unscaled, so 50 with 5 on each side gives 60.
    s.x = ownScale.x == 0 ? 0 : width + static_cast<float>(Padding.left + Padding.right);
  }
  if (HasFlag(m_Axis, eAxis::SizeY)) {
    Drive(self, P::SizeDeltaY | P::ScaleY);
    float height = TransformExtensions::IsStretchY(target) ? target->GetRect().height + target->SizeDelta().y
                                                           : target->SizeDelta().y * targetScale.y / ownScale.y;
    k.y = 1;
    s.y = ownScale.y == 0 ? 0 : height + static_cast<float>(Padding.top + Padding.bottom);
  }
  if (HasFlag(m_Axis, eAxis::PositionX)) {
    Drive(self, P::AnchoredPositionX);
    q.x = target->Position().x - static_cast<float>(Padding.left);
  }
  if (HasFlag(m_Axis, eAxis::PositionY)) {
    Drive(self, P::AnchoredPositionY);
    q.y = target->Position().y - static_cast<float>(Padding.top);
  }
  // Writing only real differences means a pass that finds everything in place does not touch the
  // rect.
  if (Differs(s, self->SizeDelta())) self->SetSizeDelta(s);
  if (Differs(q, self->Position())) self->SetPosition(q);
  if (Differs(k, self->LocalScale())) self->SetLocalScale(k);
}

// The copied m_Target still refers to the source's target until it is passed through the clone
// map.
void RectSizeFitter::OnCloned(const engine::CloneMap& map) {
  LayoutSelfControllerBase::OnCloned(map);
  engine::Retarget(m_Target, map);
}

}  // namespace ValsetEngine::UI
