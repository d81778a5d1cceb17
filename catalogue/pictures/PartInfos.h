#pragma once
// Picture.PartInfos: the parts of one expression, in drawing order.
#include <cstdint>
#include <vector>

#include "catalogue/pictures/PartInfo.h"

namespace Picture {

class PartInfos : public engine::Reflectable {
  TW_TYPE(PartInfos, engine::Reflectable)
 public:
  // One default part per screen mask (the count the authoring tool starts with).
  PartInfos();

  std::vector<PartInfo> Infos;

  // A new part per element of orig.
  void Copy(const PartInfos& orig);
  // The part at id; none outside Infos.
  const PartInfo* Get(std::int32_t id) const;
};

}  // namespace Picture
