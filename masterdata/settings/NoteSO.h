/*
 * Holds the tunable numbers for note hit areas and slide drawing as plain fields with defaults,
 * reached through the inherited Ins. It computes nothing itself.
 */
#pragma once
// SO.NoteSO: note hit areas and slide drawing, read by the play's note field.
#include "engine/core/Math.h"
#include "masterdata/settings/SingletonScriptableObject.h"

namespace SO {

class NoteSO : public SingletonScriptableObjectAAS<NoteSO> {
  TW_TYPE(NoteSO, SingletonScriptableObjectAAS<NoteSO>)
 public:
  NoteSO() = default;
  // Serves the run-time copy made on install; the fields declared here are plain values, so
  // changing the copy leaves the asset's values alone.
  NoteSO(const NoteSO&) = default;

  float TapCenterCollisionWidth = 1.0f;
  float TapCollisionFingerRadius = 20.0f;
  float TapCenterCollisionHeightInner = 0.15f;
  float TapCenterCollisionHeightOuter = 0.3f;
  float TapSideCollisionWidth = 1.2f;
  float TapSideCollisionHeightInner = 0.15f;
  float TapSideCollisionHeightOuter = 0.3f;
  float SlideThickness = 10.0f;
  float SlideCollisionFingerRadius = 0.2f;
  float SlideJudgeThicknessInner = 20.0f;
  float SlideJudgeThicknessOuter = 20.0f;
  float SlideBandWidth = 0.95f;
  float SlideVertexDepth = 0.05f;
  // All components default to zero, alpha included, so a visible colour has to come from content.
  engine::Color SlideMaterialColor{0, 0, 0, 0};
  engine::Color SlideFlickMaterialColor{0, 0, 0, 0};
  float FlickCollisionHeightInner = 0.15f;
  float FlickCollisionHeightOuter = 0.3f;
};

}  // namespace SO
