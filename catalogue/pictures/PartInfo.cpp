/*
 * Registers the sprite reference for reflection and copies a part, rebuilding its reference from
 * the asset GUID alone.
 */
#include "catalogue/pictures/PartInfo.h"

namespace Picture {

TW_DEFINE_TYPE(PartInfo, "Picture.PartInfo") { TW_FIELD(SpriteReference); }

void PartInfo::Copy(const PartInfo& orig) {
  PictureClipInfo::Copy(orig);
  SpriteReference = engine::AssetReferenceSprite(orig.SpriteReference.AssetGUID());
}

}  // namespace Picture
