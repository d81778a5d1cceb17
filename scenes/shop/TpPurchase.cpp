/*
 * Applies one purchase to the loaded records inside a SaveChange and reports whether its commit
 * succeeded.
 */
#include "scenes/shop/TpPurchase.h"

#include <string>

#include "engine/core/Log.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/files/SaveChange.h"
#include "save/keys/TpProductStatusKey.h"
#include "save/progress/TpProductStatus.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/userdata/UserData.h"

namespace ShopScene {

// Neither balance nor stock is checked here; TpProductList hands a product to the transaction only
// while its SaleState is Available.
TpPurchase::Result TpPurchase::Commit(ID::TpProductID product) {
  Result result;
  UserDatas::ActorData* actor = UserData::Actor();
  const UserDatas::TpProductStatusKey key(product);
  auto status = UserDatas::TpProductStatusFiles::Ins().Load(key, false);
  // Tested before the SaveChange opens, so a failure leaves the records untouched and Saved false.
  if (!actor || !status) {
    engine::Log::Error("Purchase of " + product.ToString() + " not made: the save data are not loaded.");
    return result;
  }

  UserDatas::SaveChange change("Purchase");
  change.Value("Product", product.EnumName());
  actor->IncrementTP(-std::int64_t{product.RequireTP()});
  status->StatusID = ID::ProductStateID::Purchased;
  // Only Limited products count their stock: 3 becomes 2, while other types keep their number.
  if (product.StockTypeID() == ID::ProductStockTypeID::Limited) status->Stock -= 1;
  UserDatas::TpProductStatusFiles::Ins().Save(key);
  ID::TpProductID::Purchase(product, true);
  result.Saved = change.Commit();
  return result;
}

}  // namespace ShopScene
