/*
 * Registers the shop product record's type, saves state changes and tells whether a product is
 * sold out.
 */
#include "save/progress/TpProductStatus.h"

#include "masterdata/ids/ProductStockTypeID.h"
#include "save/progress/TpProductStatusFiles.h"

namespace UserDatas {

TW_DEFINE_TYPE(TpProductStatus, "UserDatas.TpProductStatus") {
  t.Implements<ITpProductStatus>();
  TW_FIELD(StatusID);
  TW_FIELD(Stock);
}

void TpProductStatus::UpdateID(ID::TpProductID productID, ID::ProductStateID state) {
  if (StatusID == state) return;
  StatusID = state;
  TpProductStatusFiles::Ins().Save(TpProductStatusKey(productID));
}

bool TpProductStatus::IsSoldout(ID::TpProductID productID) const {
  // The stock type comes from the product id, not from the record.
  const ID::ProductStockTypeID stock = productID.StockTypeID();
  if (stock == ID::ProductStockTypeID::Limited) return Stock <= 0;
  // Anything but ForSale counts as sold out, including the default Dummy of a fresh record; Stock
  // is not consulted.
  if (stock == ID::ProductStockTypeID::FirstTimeOnly) return StatusID != ID::ProductStateID::ForSale;
  return false;
}

}  // namespace UserDatas
