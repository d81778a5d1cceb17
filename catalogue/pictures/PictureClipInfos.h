#pragma once
// Picture.PictureClipInfos: a picture's base placement on each screen mask
// (index = ID::PictureMaskID value).
#include <vector>

#include "engine/core/TypeInfo.h"
#include "masterdata/catalogues/PictureClipInfo.h"
#include "masterdata/ids/PictureMaskID.h"

namespace Picture {

class PictureClipInfos : public engine::Reflectable {
  TW_TYPE(PictureClipInfos, engine::Reflectable)
 public:
  // One default placement per screen mask.
  PictureClipInfos() : Infos(static_cast<std::size_t>(ID::PictureMaskID::Count())) {}

  std::vector<PictureClipInfo> Infos;

  // A new placement per element of orig.
  void Copy(const PictureClipInfos& orig);
  // The placement for a mask; none outside Infos.
  const PictureClipInfo* Get(ID::PictureMaskID::Enum id) const;
};

}  // namespace Picture
