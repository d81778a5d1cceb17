#include "masterdata/catalogues/PictureClipInfo.h"

namespace Picture {

TW_DEFINE_TYPE(PictureClipInfo, "Picture.PictureClipInfo") {
  TW_FIELD(Pivot);
  TW_FIELD(Angle);
  TW_FIELD(Scale);
}

}  // namespace Picture
