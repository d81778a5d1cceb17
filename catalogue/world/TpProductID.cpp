// The members of ID::TpProductID beyond the pattern: saved status and the
// two operations that carry out a purchase.
#include "masterdata/ids/TpProductID.h"

#include <string>

#include "catalogue/world/IStatusStore.h"
#include "engine/core/Log.h"
#include "masterdata/catalogues/ReleasableContentIDExtensions.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/DifficultID.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/TpProductRecord.h"

namespace ID {
namespace {

using Release = ReleasableContentIDExtensions;

// PurchaseUnlock's work; true when a target passed its tests (whether or not
// it was locked before).
bool ApplyUnlocks(TpProductID id, bool isNeedSave) {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  UserDatas::IUnlockData* unlock = store ? store->Unlock() : nullptr;
  if (!unlock) {
    engine::Log::Error("TpProductID.PurchaseUnlock " + id.ToString() + ": the unlock record is not loaded; nothing is unlocked.");
    return false;
  }
  bool applied = false;
  if (ID::MapID map = id.MapID(); map.IsValid() && Release::IsDisplay(map)) {
    unlock->SetUnlock(map);
    applied = true;
  }
  if (ID::ActorID actor = id.ActorID(); actor.IsValid() && Release::IsDisplay(actor)) {
    unlock->SetUnlock(actor);
    applied = true;
  }
  if (ID::SongID song = id.SongID(); song.IsValid() && Release::IsDisplay(song)) {
    // One difficulty per call; the song counts as applied even with no difficulty listed.
    for (ID::DifficultID difficulty : id.DifficultIDs()) unlock->SetUnlock(song, {difficulty});
    applied = true;
  }
  // A product can open a miscellaneous lock too (the Dovane voice is sold so).
  if (ID::MiscLockID lock = id.MiscLockID(); lock.IsValid() && Release::IsDisplay(lock)) {
    unlock->SetUnlock(lock);
    applied = true;
  }
  if (applied && isNeedSave) unlock->SaveThis("");
  return applied;
}

}  // namespace

UserDatas::ITpProductStatus* TpProductID::Status() const {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  return store ? store->LoadTpProductStatus(*this) : nullptr;
}

void TpProductID::Purchase(TpProductID id, bool isNeedSave) {
  UserDatas::IStatusStore* store = UserDatas::IStatusStore::Installed();
  if (!store) {
    engine::Log::Error("TpProductID.Purchase " + id.ToString() + ": the save data are not loaded; nothing is granted.");
    return;
  }
  const ::ItemCount& itemCount = id.ItemCount();
  bool itemGiven = false;
  if (itemCount.ItemID.IsValid() && itemCount.Count >= 1) {
    if (UserDatas::IItemStatus* status = itemCount.ItemID.Status()) {
      status->IncrementCount(itemCount.ItemID, itemCount.Count);
      if (isNeedSave) store->SaveItemStatus(itemCount.ItemID);
      itemGiven = true;
    } else {
      engine::Log::Error("TpProductID.Purchase " + id.ToString() + ": no save data for the item " +
                         itemCount.ItemID.EnumName() + "; it is not granted.");
    }
  }
  // The unlocks are written whatever the caller asked for.
  bool applied = ApplyUnlocks(id, true);
  if (!itemGiven && !applied && store->Unlock())
    engine::Log::Warning("TpProductID.Purchase " + id.ToString() +
                         ": the product grants nothing (no valid item, nor a displayable world, character, song or lock).");
}

void TpProductID::PurchaseUnlock(TpProductID id, bool isNeedSave) { ApplyUnlocks(id, isNeedSave); }

}  // namespace ID
