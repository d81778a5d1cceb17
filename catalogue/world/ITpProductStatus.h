#pragma once
// What the catalogue hands on of one point-currency product's status record
// (implemented by the save layer's record).
#include <cstdint>

#include "engine/core/TypeInfo.h"
#include "masterdata/ids/ProductStateID.h"

namespace UserDatas {

class ITpProductStatus {
  TW_INTERFACE(ITpProductStatus, "UserDatas.ITpProductStatus")

 public:
  virtual ~ITpProductStatus() = default;
  virtual ID::ProductStateID GetStatusID() const = 0;
  virtual std::int32_t GetStock() const = 0;
};

}  // namespace UserDatas
