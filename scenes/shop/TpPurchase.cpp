#include "scenes/shop/TpPurchase.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SaveFiles.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "save/actor/ActorData.h"
#include "save/keys/ItemStatusKey.h"
#include "save/keys/TpProductStatusKey.h"
#include "save/progress/ItemStatus.h"
#include "save/progress/ItemStatusFiles.h"
#include "save/progress/TpProductStatus.h"
#include "save/progress/TpProductStatusFiles.h"
#include "save/unlock/UnlockData.h"
#include "save/userdata/UserData.h"

namespace ShopScene {
namespace {

// The item record as it is before the grant, to put back when its write failed.
struct ItemSnapshot {
  std::shared_ptr<UserDatas::ItemStatus> Record;
  UserDatas::ItemStatus Before;
};

std::optional<ItemSnapshot> SnapItem(ID::TpProductID product) {
  const ID::ItemID item = product.ItemCount().ItemID;
  if (!item.IsValid()) return std::nullopt;
  auto record = UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(item), false);
  if (!record) return std::nullopt;
  return ItemSnapshot{record, *record};
}

// After a failed grant: each record takes what its file holds (the item may
// have been written before the unlock failed), or its old values without a file.
void TakeBackGrant(ID::TpProductID product, std::optional<ItemSnapshot>& item,
                   const std::optional<UserDatas::UnlockData>& unlock) {
  if (item) {
    const UserDatas::ItemStatusKey key(product.ItemCount().ItemID);
    UserDatas::ItemStatus stored = item->Before;
    try {
      if (engine::SaveFiles::KeyExists(key.EntryKey(), key.FilePath()))
        engine::SaveFiles::LoadInto(key.EntryKey(), key.FilePath(), stored);
    } catch (const std::exception&) {
      stored = item->Before;
    }
    *item->Record = stored;
  }
  if (unlock && UserDatas::UnlockData::Ins()) {
    if (!UserDatas::UnlockData::Load("", true)) *UserDatas::UnlockData::Ins() = *unlock;
  }
}

}  // namespace

TpPurchase::Result TpPurchase::Commit(ID::TpProductID product) {
  Result result;
  UserDatas::ActorData* actor = UserData::Actor();
  auto status = UserDatas::TpProductStatusFiles::Ins().Load(UserDatas::TpProductStatusKey(product), false);
  if (!actor || !status) {
    engine::Log::Error("Purchase of " + product.ToString() + " not made: the save data are not loaded.");
    return result;
  }

  std::optional<ItemSnapshot> item = SnapItem(product);
  std::optional<UserDatas::UnlockData> unlock;
  if (UserDatas::UnlockData::Ins()) unlock.emplace(*UserDatas::UnlockData::Ins());
  try {
    ID::TpProductID::Purchase(product, true);
  } catch (const std::exception& e) {
    TakeBackGrant(product, item, unlock);
    engine::Log::Error("Purchase of " + product.ToString() +
                       " not written whole; its status and the points are left as they were: " + e.what());
    return result;
  }
  result.Granted = true;

  const UserDatas::TpProductStatus before = *status;
  status->StatusID = ID::ProductStateID::Purchased;
  if (product.StockTypeID() == ID::ProductStockTypeID::Limited) status->Stock -= 1;
  try {
    UserDatas::TpProductStatusFiles::Ins().Save(UserDatas::TpProductStatusKey(product));
  } catch (const std::exception& e) {
    status->StatusID = before.StatusID;
    status->Stock = before.Stock;
    engine::Log::Error("Purchase of " + product.ToString() + " granted but its status not written; no points taken: " +
                       e.what());
    return result;
  }
  result.Marked = true;

  const std::int32_t balance = actor->TP;
  try {
    actor->IncrementTP(-std::int64_t{product.RequireTP()});
  } catch (const std::exception& e) {
    actor->TP = balance;
    engine::Log::Error("Purchase of " + product.ToString() + " granted but the points not written: " + e.what());
    return result;
  }
  result.Paid = true;
  return result;
}

}  // namespace ShopScene
