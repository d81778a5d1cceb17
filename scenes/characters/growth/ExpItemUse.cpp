/*
 * Works out what experience items would do to a character and carries out the spending. PreviewOf
 * and MaxUses compute from their arguments alone, while Spend loads the character and item records
 * itself and checks the count against them again. Of these, only Spend changes the player's
 * records.
 */
#include "scenes/characters/growth/ExpItemUse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue/characters/ExpTable.h"
#include "engine/core/Log.h"
#include "framework/core/NetFormat.h"
#include "framework/core/ObjectExtension.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/ItemID.h"
#include "save/actor/ActorStatus.h"
#include "save/actor/ActorStatusFiles.h"
#include "save/files/SaveChange.h"
#include "save/progress/ItemStatus.h"
#include "save/progress/ItemStatusFiles.h"

namespace ActorSelect {

namespace {

const ID::ItemID kItem = ID::ItemID::Exp_01;

std::shared_ptr<UserDatas::ItemStatus> ItemStatus() {
  return UserDatas::ItemStatusFiles::Ins().Load(UserDatas::ItemStatusKey(kItem), true);
}

// The cast truncates, so a ratio of 0.999 reads 99% and a gauge shows 100% only when it is full.
std::string Percentage(float ratio) { return NetFormat::Composite("{0}%", {static_cast<int>(ratio * 100.0f)}); }

}  // namespace

ExpItemUse::Preview ExpItemUse::PreviewOf(const UserDatas::ActorStatus& status, std::int32_t count,
                                          std::int32_t amount) {
  // AddExp changes the object it is called on, so it runs on a clone and the caller's status keeps
  // its level and experience.
  UserDatas::ActorStatus after = ObjectExtension::DeepClone(status);
  after.AddExp(static_cast<float>(amount) * static_cast<float>(count));
  return {status.LevelDispText(), Percentage(status.ExpPercentage()), after.LevelDispText(),
          Percentage(std::min(after.ExpPercentage(), 1.0f))};
}

std::int32_t ExpItemUse::Amount() { return ID::ItemID(kItem).Amount(); }

std::int32_t ExpItemUse::Owned() { return ItemStatus()->Count; }

// With a table summing to 1000, a total of 250 and 200 per item, 750 remain; 3.75 rounds up to 4
// uses, cut to 3 if only 3 are owned. Without a table the sum stays 0 and so does the result.
std::int32_t ExpItemUse::MaxUses(const UserDatas::ActorStatus& status, std::int32_t owned, std::int32_t amount) {
  if (amount <= 0) return 0;
  float whole = 0.0f;
  if (const auto table = status.ActorID.ExpTable())
    for (std::int32_t need : table->Experiences) whole += static_cast<float>(need);
  const float remaining = std::max(0.0f, whole - status.TotalExp);
  const auto uses = static_cast<std::int32_t>(std::ceil(remaining / static_cast<float>(amount)));
  return std::min(owned, uses);
}

ExpItemUse::Result ExpItemUse::Spend(ID::ActorID actor, std::int32_t count) {
  Result result;
  const auto status = UserDatas::ActorStatusFiles::Ins().Load(UserDatas::ActorStatusKey(actor), true);
  const auto item = ItemStatus();
  // Equal levels from the start let an early return or a refused save read as no level gained.
  result.BeforeLevel = result.AfterLevel = status->Level;
  const std::int32_t amount = Amount();
  const std::int32_t n = std::min(count, item->Count);
  if (n <= 0 || amount <= 0 || status->IsLevelLimit()) return result;

  // The items and the experience are saved together, or neither.
  UserDatas::SaveChange change("ExpItems");
  item->IncrementCount(kItem, -n);
  status->AddExp(static_cast<float>(amount) * static_cast<float>(n));
  status->Save();
  if (!change.Commit()) {
    result.NotSaved = true;
    return result;
  }
  result.Spent = true;
  result.AfterLevel = status->Level;
  return result;
}

}  // namespace ActorSelect
