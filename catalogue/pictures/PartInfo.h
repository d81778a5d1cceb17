#pragma once
// Picture.PartInfo: a placement plus the sprite placed (a part of an
// expression, or a picture's base).
#include <string>

#include "engine/assets/AssetReference.h"
#include "masterdata/catalogues/PictureClipInfo.h"

namespace Picture {

class PartInfo : public PictureClipInfo {
  TW_TYPE(PartInfo, PictureClipInfo)
 public:
  PartInfo() = default;

  engine::AssetReferenceSprite SpriteReference;

  // The runtime key of SpriteReference: the part's key in a picture's sprite cache.
  const std::string& SpriteKey() const { return SpriteReference.RuntimeKey(); }

  using PictureClipInfo::Copy;
  // The placement of orig, and a new reference to orig's asset.
  virtual void Copy(const PartInfo& orig);
};

}  // namespace Picture
