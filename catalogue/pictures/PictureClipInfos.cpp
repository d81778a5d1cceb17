/*
 * Copies the placements of a picture element by element and looks one up by mask value, with a
 * range check.
 */
#include "catalogue/pictures/PictureClipInfos.h"

#include "framework/core/PrimitiveTypeExtensions.h"

namespace Picture {

TW_DEFINE_TYPE(PictureClipInfos, "Picture.PictureClipInfos") { TW_FIELD(Infos); }

void PictureClipInfos::Copy(const PictureClipInfos& orig) {
  // Filled aside first; the result has orig's length, which may differ from the mask count.
  std::vector<PictureClipInfo> infos(orig.Infos.size());
  for (std::size_t i = 0; i < orig.Infos.size(); ++i) infos[i].Copy(orig.Infos[i]);
  Infos = std::move(infos);
}

const PictureClipInfo* PictureClipInfos::Get(ID::PictureMaskID::Enum id) const {
  const auto index = static_cast<int>(id);
  return PrimitiveTypeExtensions::IsRange(Infos, index) ? &Infos[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Picture
