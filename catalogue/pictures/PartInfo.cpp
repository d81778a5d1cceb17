#include "catalogue/pictures/PartInfo.h"

namespace Picture {

TW_DEFINE_TYPE(PartInfo, "Picture.PartInfo") { TW_FIELD(SpriteReference); }

void PartInfo::Copy(const PartInfo& orig) {
  Pivot = orig.Pivot;
  Angle = orig.Angle;
  Scale = orig.Scale;
  SpriteReference = engine::AssetReferenceSprite(orig.SpriteReference.AssetGUID());
}

}  // namespace Picture
