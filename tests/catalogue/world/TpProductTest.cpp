// Point-currency products: names, rows, and what a purchase grants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "masterdata/ids/ActorID.h"
#include "masterdata/ids/ActorRecord.h"
#include "masterdata/ids/MapID.h"
#include "masterdata/ids/MapRecord.h"
#include "masterdata/ids/MiscLockID.h"
#include "masterdata/ids/MiscLockRecord.h"
#include "masterdata/ids/SongID.h"
#include "masterdata/ids/SongRecord.h"
#include "masterdata/ids/SystemVoiceSkinID.h"
#include "masterdata/ids/SystemVoiceSkinRecord.h"
#include "masterdata/ids/TpProductID.h"
#include "masterdata/ids/TpProductRecord.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::TpProductID;
using namespace tw::test;

// Values 0 to 9 have names. 10 is the first past the end and prints as Invalid with its number
// rather than failing, so adding a product moves that bound here.
TEST(TpProductID, NamesAndAddresses) {
  ExpectNames<TpProductID>({{0, "ExpItem"},
                            {1, "ExpItem_3"},
                            {2, "Dovane"},
                            {3, "DovaneVoice"},
                            {4, "Test_04"},
                            {9, "Test_09"},
                            {10, "Invalid (10)"}});
  EXPECT_EQ(TpProductID::AddressPrefix(), "TpProductInfo/");
  EXPECT_EQ(TpProductID::Dovane.Address(), "TpProductInfo/Dovane");
}

// The other tests set just the fields they need and count on the rest being inert as checked here:
// each target Invalid, no item, no difficulties.
TEST(TpProductID, ANewRowSellsOnceAndNamesNothing) {
  ID::TpProductRecord row;
  EXPECT_EQ(row.ReleaseStateID, ID::ContentStateID::Release);
  EXPECT_EQ(row.Label, "");
  EXPECT_EQ(row.Description, "");
  EXPECT_EQ(row.ProductTypeID, ID::ProductTypeID::Invalid);
  EXPECT_EQ(row.StockTypeID, ID::ProductStockTypeID::FirstTimeOnly);
  EXPECT_EQ(row.InitialStateID, ID::ProductStateID::NotForSale);
  EXPECT_EQ(row.InitialStockCount, 1);
  EXPECT_EQ(row.RequireTP, 0);
  EXPECT_EQ(row.ActorID, ID::ActorID::Invalid);
  EXPECT_EQ(row.SongID, ID::SongID::Invalid);
  EXPECT_TRUE(row.DifficultIDs.empty());
  EXPECT_EQ(row.MapID, ID::MapID::Invalid);
  EXPECT_EQ(row.ItemCount.ItemID, ID::ItemID::Invalid);
  EXPECT_EQ(row.ItemCount.Count, 0);
  EXPECT_EQ(row.MiscLockID, ID::MiscLockID::Invalid);
}

// Products over a world, character, song and lock catalogue in which the
// values 5 are not released and every other value is.
class Purchase : public ::testing::Test {
 protected:
  // One rule fits four row types because each has a ReleaseStateID. The table passes the value and
  // its row, so 4 and 6 become Release while 5 becomes Develop.
  template <class TID, class TRow>
  static void ReleaseAllBut5(int n, TRow& row) {
    row.ReleaseStateID = n == 5 ? ID::ContentStateID::Develop : ID::ContentStateID::Release;
  }
  ScopedTable<ID::MapID> maps{ReleaseAllBut5<ID::MapID, ID::MapRecord>};
  ScopedTable<ID::ActorID> actors{ReleaseAllBut5<ID::ActorID, ID::ActorRecord>};
  ScopedTable<ID::SongID> songs{ReleaseAllBut5<ID::SongID, ID::SongRecord>};
  ScopedTable<ID::MiscLockID> locks{ReleaseAllBut5<ID::MiscLockID, ID::MiscLockRecord>};
  // No filler here, so product rows keep their defaults until a test edits one through Row().
  ScopedTable<TpProductID> products;
  FakeStatusStore store;
  // Declared after store because it holds a pointer to it. Members are destroyed in reverse order,
  // so this one goes first.
  ScopedStatusStore installed{&store};

  // Tests read entries such as store.items[0] directly, so they must exist before the test body
  // runs.
  void SetUp() override { store.FillAll(); }
  // Returns a reference into the table, so edits reach the purchase code without a further step.
  ID::TpProductRecord& Row(TpProductID id) { return products[id.IntValue()]; }
  FakeUnlockData& unlock() { return store.unlock; }
};

// Test_04 keeps its default row, so both entry points run with no target and no item. They differ
// in what they report: PurchaseUnlock stays quiet, Purchase warns.
TEST_F(Purchase, NothingValidUnlocksNothingAndWritesNothing) {
  engine::LogCapture log;
  TpProductID::PurchaseUnlock(TpProductID::Test_04, true);
  EXPECT_TRUE(unlock().maps.empty());
  EXPECT_TRUE(unlock().actors.empty());
  EXPECT_TRUE(unlock().songs.empty());
  EXPECT_TRUE(unlock().saves.empty());
  EXPECT_TRUE(log.Entries().empty()) << "the start-up re-apply skips silently";

  // The same capture covers both calls, so the check for an empty log has to come before this one.
  TpProductID::Purchase(TpProductID::Test_04, true);
  EXPECT_TRUE(unlock().saves.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "grants nothing")) << "a purchase of nothing is reported";
}

TEST_F(Purchase, TargetsAreAppliedInOrderAndWrittenOnce) {
  ID::TpProductRecord& row = Row(TpProductID::Dovane);
  row.MapID = ID::MapID(3);
  row.ActorID = ID::ActorID(7);
  row.SongID = ID::SongID(100);
  // Hard has value 2 and Awake value 3, which is why the recorded song calls for song 100 carry
  // {2} and then {3}.
  row.DifficultIDs = {ID::DifficultID::Hard, ID::DifficultID::Awake};
  TpProductID::PurchaseUnlock(TpProductID::Dovane, true);
  EXPECT_TRUE(FakeUnlockData::Unlocked(unlock().maps, 3));
  EXPECT_TRUE(FakeUnlockData::Unlocked(unlock().actors, 7));
  // One call per difficulty.
  EXPECT_EQ(unlock().songCalls, (std::vector<std::pair<int, std::vector<int>>>{{100, {2}}, {100, {3}}}));
  // Four unlock calls, one for the map, one for the actor and two for the song, share a single
  // write at the end.
  EXPECT_EQ(unlock().saves, std::vector<std::string>{""});

  // Already unlocked targets pass their tests again and cause the write again.
  TpProductID::PurchaseUnlock(TpProductID::Dovane, true);
  EXPECT_EQ(unlock().saves.size(), 2u);
  // Without isNeedSave nothing is written.
  TpProductID::PurchaseUnlock(TpProductID::Dovane, false);
  EXPECT_EQ(unlock().saves.size(), 2u);
}

// Map 5 and song 5 are in development and actor 2 is released. One failed target must not stop
// those after it, and one that passes is enough to cause the write.
TEST_F(Purchase, TargetsNotOnDisplayAreSkippedEachOnItsOwn) {
  ID::TpProductRecord& row = Row(TpProductID::Test_05);
  row.MapID = ID::MapID(5);
  row.ActorID = ID::ActorID(2);
  row.SongID = ID::SongID(5);
  row.DifficultIDs = {ID::DifficultID::Easy};
  TpProductID::PurchaseUnlock(TpProductID::Test_05, true);
  // Has is stricter than Unlocked: the skipped map does not even get a locked entry in the unlock
  // data.
  EXPECT_FALSE(FakeUnlockData::Has(unlock().maps, 5)) << "the map stays locked";
  EXPECT_TRUE(FakeUnlockData::Unlocked(unlock().actors, 2));
  EXPECT_TRUE(unlock().songCalls.empty());
  EXPECT_EQ(unlock().saves.size(), 1u);
}

// Song 120 is released but its difficulty list is empty, so the loop makes no unlock call. The
// song still counts as a target that passed, and that alone triggers the write.
TEST_F(Purchase, ASongWithoutDifficultiesStillCountsAsApplied) {
  Row(TpProductID::Test_06).SongID = ID::SongID(120);
  TpProductID::PurchaseUnlock(TpProductID::Test_06, true);
  EXPECT_TRUE(unlock().songCalls.empty());
  EXPECT_EQ(unlock().saves.size(), 1u);
}

TEST_F(Purchase, TheItemIsGivenOnlyAtThePurchase) {
  ID::TpProductRecord& row = Row(TpProductID::ExpItem_3);
  row.ItemCount.ItemID = ID::ItemID::Exp_01;
  row.ItemCount.Count = 3;
  // A reference, so the later checks see the count change in place. Exp_01 is the item in slot 0.
  FakeItemStatus& item = store.items[0];

  TpProductID::Purchase(TpProductID::ExpItem_3, true);
  EXPECT_EQ(item.Count, 3);
  EXPECT_TRUE(item.IsOwned);
  EXPECT_EQ(item.Writes, 1) << "IncrementCount writes the change";
  EXPECT_EQ(store.itemSaves, std::vector<int>{0}) << "and the purchase writes once more";
  EXPECT_TRUE(unlock().saves.empty()) << "no unlock target passed its tests";

  // With isNeedSave false the item is still granted, 3 + 3 = 6, but the additional item write is
  // left out, so itemSaves keeps its one entry.
  TpProductID::Purchase(TpProductID::ExpItem_3, false);
  EXPECT_EQ(item.Count, 6) << "bought twice, granted twice";
  EXPECT_EQ(store.itemSaves.size(), 1u);

  TpProductID::PurchaseUnlock(TpProductID::ExpItem_3, true);
  EXPECT_EQ(item.Count, 6) << "the start-up re-apply gives no item";
}

// In PurchaseUnlock the flag decides whether unlocks are written. Purchase writes them either way,
// and there the flag governs the item's additional write.
TEST_F(Purchase, WithoutIsNeedSaveTheUnlocksAreStillWritten) {
  Row(TpProductID::Test_07).MapID = ID::MapID(2);
  TpProductID::Purchase(TpProductID::Test_07, false);
  EXPECT_EQ(unlock().saves.size(), 1u);
}

TEST_F(Purchase, AnInvalidItemOrACountBelowOneGivesNothingButTheUnlocks) {
  // Two rows have an item that cannot be given, -1 and 2, with a good count. The other two have
  // the valid item 0 with counts of 0 and -2.
  for (auto [item, count] : std::vector<std::pair<int, int>>{{-1, 5}, {2, 5}, {0, 0}, {0, -2}}) {
    ID::TpProductRecord& row = Row(TpProductID::Test_08);
    row.ItemCount.ItemID = ID::ItemID(item);
    row.ItemCount.Count = count;
    // A released actor gives each pass one target that succeeds, which shows that a refused item
    // does not hold back the unlocks.
    row.ActorID = ID::ActorID(1);
    TpProductID::Purchase(TpProductID::Test_08, true);
    EXPECT_EQ(store.items[0].Count, 0) << item << " x " << count;
    EXPECT_TRUE(store.itemSaves.empty());
  }
  // Four passes with one write each. The actor is already unlocked from the second pass on and
  // still causes its write.
  EXPECT_EQ(unlock().saves.size(), 4u);
}

// The Dovane voice product opens the lock that offers the Dovane voice skin,
// and the start-up re-apply keeps it open.
TEST_F(Purchase, TheVoiceProductOpensItsLock) {
  // Marking row 1 as default makes Pelwyn selectable from the start. The Dovane skin has to wait
  // for its lock.
  ScopedTable<ID::SystemVoiceSkinID> skins([](int n, ID::SystemVoiceSkinRecord& row) { row.IsDefault = n == 1; });
  Row(TpProductID::DovaneVoice).MiscLockID = ID::MiscLockID::DovaneVoice;
  EXPECT_EQ(ID::SystemVoiceSkinID::GetSelectableList(),
            std::vector<ID::SystemVoiceSkinID>{ID::SystemVoiceSkinID::Pelwyn});

  engine::LogCapture log;
  TpProductID::Purchase(TpProductID::DovaneVoice, true);
  // An opened lock counts as a grant, so the "grants nothing" warning stays away although the row
  // has no item.
  EXPECT_TRUE(log.Entries().empty());
  EXPECT_TRUE(FakeUnlockData::Unlocked(unlock().misc, 0));
  EXPECT_EQ(unlock().saves.size(), 1u);
  // The list is asked for again with no refresh in between, so it has to follow the current unlock
  // data.
  EXPECT_EQ(ID::SystemVoiceSkinID::GetSelectableList(),
            (std::vector<ID::SystemVoiceSkinID>{ID::SystemVoiceSkinID::Pelwyn, ID::SystemVoiceSkinID::Dovane}));

  // A lock not on display is skipped like the other targets.
  Row(TpProductID::Test_09).MiscLockID = ID::MiscLockID(5);
  TpProductID::PurchaseUnlock(TpProductID::Test_09, true);
  EXPECT_FALSE(FakeUnlockData::Has(unlock().misc, 5));
}

TEST_F(Purchase, WithoutTheSaveDataNothingIsGrantedAndItIsLogged) {
  ID::TpProductRecord& row = Row(TpProductID::ExpItem);
  row.ItemCount.ItemID = ID::ItemID::Exp_02;
  row.ItemCount.Count = 1;
  row.MapID = ID::MapID(2);
  // Replaces the fixture's store with none for the rest of this test. As a local it ends before
  // the fixture's own members do.
  ScopedStatusStore none(nullptr);
  engine::LogCapture log;
  TpProductID::Purchase(TpProductID::ExpItem, true);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"TpProductID.Purchase [0] ExpItem: the save data are not loaded; nothing is granted."});
  // The missing save data end the purchase early, so the error is not followed by the warning
  // about an empty grant.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  // The fake store is no longer installed but still exists, so the test can confirm that Exp_02 in
  // slot 1 was left alone.
  EXPECT_EQ(store.items[1].Count, 0);
}

TEST(TpProductID, StatusComesFromTheSaveData) {
  FakeStatusStore store;
  ScopedStatusStore installed(&store);
  store.FillAll();
  store.products[3].StatusID = ID::ProductStateID::Purchased;
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(TpProductID::DovaneVoice.Status(), nullptr);
  EXPECT_EQ(TpProductID::DovaneVoice.Status()->GetStatusID(), ID::ProductStateID::Purchased);
  // 10 is past the last product, and its status is a null pointer, so callers must check before
  // use.
  EXPECT_EQ(TpProductID(10).Status(), nullptr);
}

TEST(ProductKinds, NamesOfTheThreeVocabularies) {
  ExpectNames<ID::ProductTypeID>(
      {{0, "Actor"}, {1, "Song"}, {2, "Difficulty"}, {3, "Skin"}, {4, "World"}, {5, "Item"}, {6, "Invalid (6)"}});
  ExpectNames<ID::ProductStockTypeID>({{0, "FirstTimeOnly"}, {1, "Limited"}, {2, "Unlimited"}, {3, "Invalid (3)"}});
  ExpectNames<ID::ProductStateID>(
      {{0, "Dummy"}, {1, "NotForSale"}, {2, "ForSale"}, {3, "Purchased"}, {4, "Secret"}, {5, "Invalid (5)"}});
  // Parsing is case-sensitive, and an unknown name gives -1 instead of an error.
  ExpectParses<ID::ProductStateID>({{"Secret", 4}, {"secret", -1}});
}

}  // namespace
