/*
 * Registers the price table and its row type, whose registered name follows the table's after a
 * plus sign.
 */
#include "catalogue/world/Ordeal_RemediesInfo.h"

namespace Map {

TW_DEFINE_TYPE(Ordeal_RemediesInfo, "Map.Ordeal_RemediesInfo") { TW_FIELD(Infos); }
TW_DEFINE_TYPE(Ordeal_RemediesInfo::Info, "Map.Ordeal_RemediesInfo+Info") {
  TW_FIELD(PlayCount);
  TW_FIELD(TP);
}

}  // namespace Map
