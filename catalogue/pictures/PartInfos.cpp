/*
 * Starts an expression with one part per screen mask, copies it part by part and reads it with a
 * range check.
 */
#include "catalogue/pictures/PartInfos.h"

#include "framework/core/PrimitiveTypeExtensions.h"
#include "masterdata/ids/PictureMaskID.h"

namespace Picture {

TW_DEFINE_TYPE(PartInfos, "Picture.PartInfos") { TW_FIELD(Infos); }

PartInfos::PartInfos() : Infos(static_cast<std::size_t>(ID::PictureMaskID::Count())) {}

void PartInfos::Copy(const PartInfos& orig) {
  // Built aside and moved in last, so Infos takes orig's length, whatever it held before.
  std::vector<PartInfo> infos(orig.Infos.size());
  for (std::size_t i = 0; i < orig.Infos.size(); ++i) infos[i].Copy(orig.Infos[i]);
  Infos = std::move(infos);
}

const PartInfo* PartInfos::Get(std::int32_t id) const {
  return PrimitiveTypeExtensions::IsRange(Infos, id) ? &Infos[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace Picture
