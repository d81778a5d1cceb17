/*
 * Registers the notice type and its list asset, with their fields by name.
 */
#include "scenes/title/LicenseRawInfoObject.h"

namespace License {

TW_DEFINE_TYPE(LicenseRawInfo, "License.LicenseRawInfo") {
  TW_FIELD(Name);
  TW_FIELD(Descript);
}
TW_DEFINE_TYPE(LicenseRawInfoObject, "License.LicenseRawInfoObject") { TW_FIELD(Infos); }

}  // namespace License
