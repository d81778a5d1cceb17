#pragma once
// What the catalogue reads of one ordeal's status record (implemented by the
// save layer's record): the state and the number of finished plays, which
// chooses the skip price.
#include <cstdint>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/OrdealStateID.h"

namespace UserDatas {

class IOrdealStatus {
  TW_INTERFACE(IOrdealStatus, "UserDatas.IOrdealStatus")

 public:
  virtual ~IOrdealStatus() = default;
  virtual ID::OrdealStateID GetStatusID() const = 0;
  virtual std::int32_t GetChallengesCount() const = 0;
};

}  // namespace UserDatas
