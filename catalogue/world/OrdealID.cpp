// The members of ID::OrdealID beyond the pattern: the skip price.
#include "masterdata/ids/OrdealID.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/ids/OrdealRecord.h"

namespace ID {

std::int32_t OrdealID::GetRemediesTP(std::int32_t count) const {
  const std::shared_ptr<::Map::Ordeal_RemediesInfo>& remedies = RemediesInfo();
  if (!remedies) {
    // Content must give every ordeal in use a price table; without one there is no skip.
    engine::Log::Warning("OrdealID " + ToString() + " has no RemediesInfo; no skip is offered.");
    return -1;
  }
  std::vector<::Map::Ordeal_RemediesInfo::Info> rows = remedies->Infos;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.PlayCount < b.PlayCount; });
  std::int32_t price = -1;
  for (const auto& row : rows)
    if (row.PlayCount < count) price = row.TP;
  return price;
}

}  // namespace ID
