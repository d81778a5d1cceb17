/*
 * Writes a stored pivot, angle and scale onto a graphic's rect transform. DoClip frames a base
 * image by setting the pivot itself, while DoClipChild leaves the pivot alone and shifts the part
 * instead. Both do nothing when the graphic has no rect transform.
 */
#include "masterdata/catalogues/PictureClipInfo.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Picture {

TW_DEFINE_TYPE(PictureClipInfo, "Picture.PictureClipInfo") {
  TW_FIELD(Pivot);
  TW_FIELD(Angle);
  TW_FIELD(Scale);
}

void PictureClipInfo::Copy(const PictureClipInfo& orig) {
  Pivot = orig.Pivot;
  Angle = orig.Angle;
  Scale = orig.Scale;
}

void PictureClipInfo::DoClip(engine::Graphic& graphic, bool resetPosition, bool setNativeSize) const {
  engine::RectTransform* rect = graphic.rectTransform();
  if (!rect) return;
  if (setNativeSize) graphic.SetNativeSize();
  rect->SetLocalPosition({0, 0, 0});
  rect->SetLocalScale({Scale, Scale, Scale});
  rect->SetLocalEulerAngles({0, 0, Angle});
  rect->SetPivot(Pivot);
  if (resetPosition) rect->SetAnchoredPosition({0, 0});
}

void PictureClipInfo::DoClipChild(engine::Graphic& graphic, bool resetPosition, bool setNativeSize) const {
  (void)resetPosition;
  engine::RectTransform* rect = graphic.rectTransform();
  if (!rect) return;
  auto* parent = dynamic_cast<engine::RectTransform*>(rect->Parent());
  if (!parent || !dynamic_cast<engine::RectTransform*>(parent->Parent())) return;
  // Has to come before GetRect below, because the shift is computed from the size this sets.
  if (setNativeSize) graphic.SetNativeSize();
  rect->SetLocalScale({Scale, Scale, Scale});
  rect->SetLocalEulerAngles({0, 0, Angle});
  const engine::Rect size = rect->GetRect();
  // A 200 by 100 part with pivot (0.5, 0.5) is anchored at (-100, -50).
  rect->SetAnchoredPosition({-size.width * Pivot.x, -size.height * Pivot.y});
}

}  // namespace Picture
