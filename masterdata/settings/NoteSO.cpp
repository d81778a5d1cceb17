/*
 * Registers every setting that NoteSO declares, so the store can fill them by name. A setting
 * added to the class needs a line here too; without it, content cannot reach the field and its
 * default stays.
 */
#include "masterdata/settings/NoteSO.h"

namespace SO {

TW_DEFINE_TYPE(NoteSO, "SO.NoteSO") {
  TW_FIELD(TapCenterCollisionWidth);
  TW_FIELD(TapCollisionFingerRadius);
  TW_FIELD(TapCenterCollisionHeightInner);
  TW_FIELD(TapCenterCollisionHeightOuter);
  TW_FIELD(TapSideCollisionWidth);
  TW_FIELD(TapSideCollisionHeightInner);
  TW_FIELD(TapSideCollisionHeightOuter);
  TW_FIELD(SlideThickness);
  TW_FIELD(SlideCollisionFingerRadius);
  TW_FIELD(SlideJudgeThicknessInner);
  TW_FIELD(SlideJudgeThicknessOuter);
  TW_FIELD(SlideBandWidth);
  TW_FIELD(SlideVertexDepth);
  TW_FIELD(SlideMaterialColor);
  TW_FIELD(SlideFlickMaterialColor);
  TW_FIELD(FlickCollisionHeightInner);
  TW_FIELD(FlickCollisionHeightOuter);
}

}  // namespace SO
