#include "catalogue/pictures/PictureClipInfos.h"

#include "framework/core/PrimitiveTypeExtensions.h"

namespace Picture {

TW_DEFINE_TYPE(PictureClipInfos, "Picture.PictureClipInfos") { TW_FIELD(Infos); }

void PictureClipInfos::Copy(const PictureClipInfos& orig) {
  std::vector<PictureClipInfo> infos;
  infos.reserve(orig.Infos.size());
  for (const PictureClipInfo& info : orig.Infos) infos.emplace_back(info);
  Infos = std::move(infos);
}

const PictureClipInfo* PictureClipInfos::Get(ID::PictureMaskID::Enum id) const {
  const auto index = static_cast<int>(id);
  return PrimitiveTypeExtensions::IsRange(Infos, index) ? &Infos[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace Picture
