// Items, item counts and the miscellaneous locks.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalogue/world/ItemCount.h"
#include "engine/render/Texture.h"
#include "masterdata/ids/ItemID.h"
#include "masterdata/ids/ItemRecord.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/MiscLockRecord.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::ItemID;
using ID::MiscLockID;
using namespace tw::test;

TEST(ItemID, NamesRowsAndTheInvalidRow) {
  ExpectNames<ItemID>({{0, "Exp_01"}, {1, "Exp_02"}, {2, "Invalid (2)"}});
  auto icon = std::make_shared<engine::Sprite>();
  ScopedTable<ItemID> table([&](int n, ID::ItemRecord& row) {
    row.DisplayName = n < 0 ? "?" : "exp " + std::to_string(n);
    // Row 1 gets 100 * (1 + 1) = 200. The invalid row's -7 cannot come from a normal row, so
    // reading it below proves the fallback.
    row.Amount = n < 0 ? -7 : 100 * (n + 1);
    // Only row 0 gets an icon, which leaves row 1 to show that an unset icon reads as null.
    if (n == 0) row.IconSprite = icon;
  });
  EXPECT_EQ(ItemID::Exp_01.DisplayName(), "exp 0");
  EXPECT_EQ(ItemID::Exp_02.Amount(), 200);
  EXPECT_EQ(ItemID::Exp_01.IconSprite(), icon);
  EXPECT_EQ(ItemID::Exp_02.IconSprite(), nullptr);
  for (int undefined : {2, -1}) EXPECT_EQ(ItemID(undefined).Amount(), -7) << undefined;

  ItemCount count;
  EXPECT_EQ(count.ItemID, ItemID::Invalid);
  EXPECT_EQ(count.Count, 0);
}

TEST(ItemID, StatusIsTheSavedRecordOfAValidItem) {
  FakeStatusStore store;
  ScopedStatusStore installed(&store);
  // Without this the store has no records and returns null even for valid items.
  store.FillAll();
  // ASSERT stops the test here, because the next lines dereference the pointer.
  ASSERT_NE(ItemID::Exp_02.Status(), nullptr);
  EXPECT_EQ(ItemID::Exp_02.Status()->GetCount(), 0) << "never granted";
  EXPECT_FALSE(ItemID::Exp_02.Status()->GetIsOwned());
  EXPECT_EQ(ItemID(2).Status(), nullptr);
  EXPECT_EQ(ItemID::Invalid.Status(), nullptr);
}

TEST(MiscLockID, NamesFollowOneRule) {
  EXPECT_EQ(MiscLockID::Count(), 64);
  ExpectNames<MiscLockID>(
      {{0, "DovaneVoice"}, {1, "MiscLock_001"}, {7, "MiscLock_007"}, {63, "MiscLock_063"}, {64, "Invalid (64)"}});
  // DovaneVoice is the one value with a name of its own; the other 63 follow the numbered pattern.
  EXPECT_EQ(ExpectFreeSlotRule<MiscLockID>("MiscLock_"), 1);
  ExpectParses<MiscLockID>({{"DovaneVoice", 0}, {"MiscLock_063", 63}, {"MiscLock_064", -1}});
  // The second argument is returned in place of the invalid value when the text does not parse.
  EXPECT_EQ(MiscLockID::Parse("MiscLock_064", MiscLockID::Enum::DovaneVoice), MiscLockID::Enum::DovaneVoice);
  EXPECT_EQ(MiscLockID(7).ToString(), "[7] MiscLock_007");
  for (auto [given, kept] : std::vector<std::pair<int, int>>{{-5, 0}, {64, 63}, {63, 63}}) {
    // SetClampValue takes a raw number and stores the nearest defined one, so the id is valid
    // afterwards: 64 becomes 63 and -5 becomes 0.
    MiscLockID id;
    id.SetClampValue(given);
    EXPECT_EQ(id.IntValue(), kept) << given;
  }
}

}  // namespace
