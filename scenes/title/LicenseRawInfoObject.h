#pragma once
// The rights notices of the software the game uses, as one content asset:
// per notice its title and its full text.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace License {

class LicenseRawInfo : public engine::Reflectable {
  TW_TYPE(LicenseRawInfo, engine::Reflectable)
 public:
  std::string Name;
  std::string Descript;
};

class LicenseRawInfoObject : public engine::Asset {
  TW_TYPE(LicenseRawInfoObject, engine::Asset)
 public:
  std::vector<LicenseRawInfo> Infos;
};

}  // namespace License
