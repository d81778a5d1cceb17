/*
 * Scales a target by the canvas's share of the reference resolution and can report the scaled size
 * to a layout group. The scaler's matchWidthOrHeight picks the axis: 0 uses the height ratio, 1
 * the width ratio. UpdateRect writes the target directly, while CalculateImpl stores the size that
 * the minimum getters return. Both get their ratio through the cached scaler transform.
 */
#include "framework/ui/ReferenceSizeFitScaler.h"

#include "engine/core/Exceptions.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Retarget.h"
#include "framework/core/ValUtil.h"

namespace ValsetEngine::UI {

TW_DEFINE_TYPE(ReferenceSizeFitScaler, "ValsetEngine.UI.ReferenceSizeFitScaler") {
  TW_FIELD(m_ReferenceSize);
  TW_FIELD(m_Scaler);
  TW_FIELD(m_ScaleTarget);
  TW_FIELD(m_IsFixOther);
  TW_FIELD(m_IsFixPosition);
}

// Drops the cached transform too; otherwise the ratios would go on measuring the previous scaler's
// rect.
void ReferenceSizeFitScaler::SetScaler(engine::CanvasScaler* s) {
  m_Scaler = s;
  m_ScalerTransform.Reset();
}

// Looked up on first use and kept, so replace the scaler through SetScaler rather than by writing
// m_Scaler.
engine::RectTransform* ReferenceSizeFitScaler::ScalerTransform() {
  if (!m_ScalerTransform && m_Scaler) m_ScalerTransform = m_Scaler->rectTransform();
  return engine::NotNull(m_ScalerTransform).Get();
}

// A canvas 540 high against a reference of 1080 gives 0.5; one 2160 high gives 1, not 2. The lower
// bound also keeps UpdateRect from dividing by zero.
float ReferenceSizeFitScaler::ratioY() {
  return ValUtil::Round(ScalerTransform()->GetRect().height / engine::NotNull(m_Scaler)->referenceResolution.y, 0.01f,
                        1.0f);
}

float ReferenceSizeFitScaler::ratioX() {
  return ValUtil::Round(ScalerTransform()->GetRect().width / engine::NotNull(m_Scaler)->referenceResolution.x, 0.01f,
                        1.0f);
}

void ReferenceSizeFitScaler::UpdateRect() {
  m_Tracker.Clear();
  engine::RectTransform* target = m_ScaleTarget.Get();
  using P = engine::DrivenTransformProperties;
  if (target) {
    Drive(target, P::Scale | P::SizeDelta);
    if (m_IsFixPosition) Drive(target, P::AnchoredPosition);
  }
  // With no scaler there is no ratio, so the target simply gets the reference size at scale 1.
  if (!m_Scaler) {
    if (!target) return;
    if (m_IsFixPosition) target->SetAnchoredPosition({0, 0});
    target->SetLocalScale({1, 1, 1});
    target->SetSizeDelta(m_ReferenceSize);
    return;
  }
  if (!target) return;
  engine::Vector2 reference = m_Scaler->referenceResolution;
  float match = m_Scaler->matchWidthOrHeight;
  float r;
  if (match == 0) {
    r = ratioY();
    // Dividing by r cancels the scale applied below: a reference width of 1920 at r 0.5 becomes
    // 3840, which still covers 1920 once scaled. With m_IsFixOther the width stays 1920 and covers
    // 960.
    target->SetSizeDelta({m_IsFixOther ? reference.x : reference.x / r, m_ReferenceSize.y});
  } else if (match == 1) {
    r = ratioX();
    target->SetSizeDelta({m_ReferenceSize.x, m_IsFixOther ? reference.y : reference.y / r});
  } else {
    // A match strictly between 0 and 1 leaves size, scale and position untouched, although the
    // target is already recorded as driven.
    return;
  }
  target->SetLocalScale({r, r, r});
  if (m_IsFixPosition) target->SetAnchoredPosition({0, 0});
}

void ReferenceSizeFitScaler::CalculateImpl() {
  if (!m_Scaler) return;
  engine::Vector2 reference = m_Scaler->referenceResolution;
  float match = m_Scaler->matchWidthOrHeight;
  if (match == 0)
    m_CalclatedSize = {reference.x, ratioY() * m_ReferenceSize.y};
  else if (match == 1)
    m_CalclatedSize = {ratioX() * m_ReferenceSize.x, reference.y};
  else
    m_CalclatedSize = {0, 0};
}

// The scaler's transform needs no retargeting: the copy constructor leaves it out, so the clone
// looks it up from its own m_Scaler.
void ReferenceSizeFitScaler::OnCloned(const engine::CloneMap& map) {
  LayoutElementBase::OnCloned(map);
  engine::Retarget(m_Scaler, map);
  engine::Retarget(m_ScaleTarget, map);
}

}  // namespace ValsetEngine::UI
