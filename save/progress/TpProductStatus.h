#pragma once
// UserDatas.TpProductStatus: a point-shop product's state and stock (set
// TpProductStatusFiles; the key is the product).
#include <cstdint>

#include "catalogue/world/ITpProductStatus.h"
#include "masterdata/ids/ProductStateID.h"
#include "masterdata/ids/TpProductID.h"
#include "save/files/SaveFileWithKeyBase.h"
#include "save/keys/TpProductStatusKey.h"

namespace UserDatas {

class TpProductStatus : public SaveFileWithKeyBase<TpProductStatusKey>, public ITpProductStatus {
  TW_TYPE(TpProductStatus, SaveFileWithKeyBase<TpProductStatusKey>)
 public:
  ID::ProductStateID StatusID = ID::ProductStateID::Dummy;
  std::int32_t Stock = 0;

  ID::ProductStateID GetStatusID() const override { return StatusID; }
  std::int32_t GetStock() const override { return Stock; }
  // When the state differs: sets it and writes the product's record.
  void UpdateID(ID::TpProductID productID, ID::ProductStateID state);
  // A limited product without stock, or a first-time-only product that is
  // no longer for sale; an unlimited product never is.
  bool IsSoldout(ID::TpProductID productID) const;
};

}  // namespace UserDatas
