#pragma once
// The skip prices of an ordeal: a content asset of its own, referenced (not
// owned) by ordeal rows. A row (PlayCount, TP) offers the skip at TP points
// once more than PlayCount plays have been finished; the rows need not be sorted.
#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/TypeInfo.h"

namespace Map {

class Ordeal_RemediesInfo : public engine::Asset {
  TW_TYPE(Ordeal_RemediesInfo, engine::Asset)
 public:
  class Info : public engine::Reflectable {
    TW_TYPE(Info, engine::Reflectable)
   public:
    std::int32_t PlayCount = 0;
    std::int32_t TP = 0;
  };

  std::vector<Info> Infos;
};

}  // namespace Map
