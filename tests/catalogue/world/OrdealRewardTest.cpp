// Ordeal and reward rows: names, the song entries, the skip price and the
// granting of a reward.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/world/Ordeal_ActorBonus.h"
#include "catalogue/world/Ordeal_RemediesInfo.h"
#include "catalogue/world/Ordeal_Song.h"
#include "engine/core/Log.h"
#include "masterdata/id/IDTypeRegistry.h"
#include "masterdata/id/IReleasableContent.h"
#include "masterdata/id/IResourceID.h"
#include "masterdata/ids/OrdealID.h"
#include "masterdata/ids/OrdealRecord.h"
#include "masterdata/ids/OrdealStateID.h"
#include "masterdata/ids/RewardID.h"
#include "masterdata/ids/RewardRecord.h"
#include "masterdata/ids/RewardTypeID.h"
#include "tests/catalogue/support/FakeStatusStore.h"
#include "tests/catalogue/support/IDCases.h"
#include "tests/catalogue/support/ScopedTable.h"

namespace {

using ID::OrdealID;
using ID::RewardID;
using namespace tw::test;

TEST(OrdealID, NamesAndInterfaces) {
  EXPECT_EQ(OrdealID::Count(), 202);
  ExpectNames<OrdealID>({{0, "Reserved_000"},
                         {49, "Reserved_049"},
                         {50, "Main01_Song01"},
                         {60, "Main01_Song11"},
                         {61, "Reserved_061"},
                         {74, "Main01_Actor05"},
                         {80, "Main01_FreeOrdeal01"},
                         {100, "Main02_Song01"},
                         {105, "Main02_Song06"},
                         {154, "Main03_Song05"},
                         {199, "Reserved_199"},
                         {200, "Reserved_100"},
                         {201, "Reserved_101"},
                         {202, "Invalid (202)"}});
  // The values listed are those whose name carries a number other than their own: 200 is
  // Reserved_100 and 201 is Reserved_101, since 100 and 101 belong to the second map's songs.
  // Parsing goes by the name, so "Reserved_100" gives 200 and "Reserved_200" is unknown.
  EXPECT_EQ(ExpectFreeSlotRule<OrdealID>("Reserved_", {200, 201}), 28);
  ExpectParses<OrdealID>({{"Reserved_100", 200}, {"Reserved_200", -1}});
  EXPECT_EQ(OrdealID(50).Address(), "Maps/OrdealID/Main01_Song01");
  const ID::IDTypeInfo* type = ID::IDTypeRegistry::Find("ID.OrdealID");
  // The pointer is used on the next lines, so a type that is not registered has to stop the test
  // here.
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->Implements(ID::iface::IResourceID::Info()));
  // Ordeals are not releasable content by interface, even though their record has a ReleaseStateID
  // field. Rewards, in the test below, do implement it.
  EXPECT_FALSE(type->Implements(ID::iface::IReleasableContent::Info()));
  ExpectNames<ID::OrdealStateID>({{0, "NoAchieved"}, {1, "Occurring"}, {2, "Achieved"}, {3, "Invalid (3)"}});
}

TEST(RewardID, NamesAndInterfaces) {
  EXPECT_EQ(RewardID::Count(), 203);
  ExpectNames<RewardID>({{49, "Reserved_049"},
                         {50, "Main01_Song01"},
                         {71, "Main01_Actor07"},
                         {80, "Main01_Exp_01"},
                         {87, "Main01_Exp_08"},
                         {126, "Main02_Actor07"},
                         {127, "Reserved_227"},
                         {134, "Reserved_234"},
                         {135, "Main02_Exp01"},
                         {144, "Main02_Exp10"},
                         {154, "Main03_Song05"},
                         {200, "Reserved_200"},
                         {201, "Reserved_101"},
                         {202, "Reserved_102"},
                         {203, "Invalid (203)"}});
  // Two groups break the numbering: 127 to 134, where 127 is Reserved_227 and 134 is Reserved_234,
  // and the last two, 201 and 202, which are Reserved_101 and Reserved_102. Value 200 is named
  // after itself and so is not in the list.
  EXPECT_EQ(ExpectFreeSlotRule<RewardID>("Reserved_", {127, 128, 129, 130, 131, 132, 133, 134, 201, 202}), 54);
  ExpectParses<RewardID>({{"Reserved_101", 201}, {"Main02_Song02", 101}});
  EXPECT_TRUE(ID::IDTypeRegistry::Find("ID.RewardID")->Implements(ID::iface::IReleasableContent::Info()));
  ExpectNames<ID::RewardTypeID>(
      {{0, "Actor"}, {1, "Song"}, {2, "Difficulty"}, {3, "Item"}, {4, "TP"}, {5, "Map"}, {6, "Invalid (6)"}});
}

// Other code leans on these defaults. A content row that leaves out a key keeps them, and the
// Invalid targets are what makes a reward row without settings grant nothing. A new field needs a
// default that is just as neutral.
TEST(OrdealRewardRows, ConstructedRowsHoldNothing) {
  ID::OrdealRecord ordeal;
  EXPECT_TRUE(ordeal.SongDatas.empty());
  EXPECT_TRUE(ordeal.ActorBonus.empty());
  EXPECT_EQ(ordeal.RequireGaugeCount, 0);
  EXPECT_EQ(ordeal.RemediesInfo, nullptr);
  EXPECT_EQ(ordeal.ReleaseStateID, ID::ContentStateID::Release);

  ID::Ordeal_ActorBonus bonus;
  EXPECT_EQ(bonus.ActorID, ID::ActorID::Invalid);
  // The rate starts at 1 and not at 0, unlike the other numbers of a new row.
  EXPECT_EQ(bonus.BonusRate, 1.0f);

  ID::RewardRecord reward;
  EXPECT_EQ(reward.RewardTypeID, ID::RewardTypeID::Invalid);
  EXPECT_EQ(reward.ActorID, ID::ActorID::Invalid);
  EXPECT_EQ(reward.SongID, ID::SongID::Invalid);
  EXPECT_EQ(reward.MapID, ID::MapID::Invalid);
  EXPECT_EQ(reward.SourceMapID, ID::MapID::Invalid);
  EXPECT_TRUE(reward.DifficultIDs.empty());
  EXPECT_TRUE(reward.ItemDatas.empty());
}

TEST(Ordeal_Song, FlagsTravelBetweenEntryKeyAndFlagHolder) {
  ID::Ordeal_Song song;
  song.SongID = ID::SongID(104);
  song.Difficulty1 = true;
  song.Difficulty3 = true;

  DifBool flags = song.GetDifBool();
  // Position i of the holder is the flag DifficultyN with N equal to i, so setting 1 and 3 gives
  // false, true, false, true. The conversions below must keep that order in both directions.
  EXPECT_EQ(flags.Value, (std::vector<bool>{false, true, false, true}));
  // Writing to the returned holder must not reach the entry, whose Difficulty0 stays false.
  flags[0] = true;
  EXPECT_FALSE(song.GetDifBool()[0]) << "a new holder on every call";

  ID::SongKey key = song.GetSongKey();
  EXPECT_EQ(key.SongID.IntValue(), 104);
  EXPECT_EQ(key.Difficulty.Value, (std::vector<bool>{false, true, false, true}));

  ID::Ordeal_Song back(key);
  EXPECT_EQ(back.SongID, song.SongID);
  EXPECT_EQ(std::vector<bool>({back.Difficulty0, back.Difficulty1, back.Difficulty2, back.Difficulty3}),
            (std::vector<bool>{false, true, false, true}));

  // An entry without any flag stays at four falses and is not widened to mean every difficulty.
  ID::Ordeal_Song none;
  EXPECT_EQ(none.GetDifBool().Value, std::vector<bool>(4, false)) << "no all-difficulties rule here";
}

// The rows go into the asset in the order given, without sorting, so that the price cases can try
// tables that are out of order or repeat a PlayCount.
std::shared_ptr<Map::Ordeal_RemediesInfo> Remedies(std::vector<std::pair<int, int>> rows) {
  auto asset = std::make_shared<Map::Ordeal_RemediesInfo>();
  for (auto [playCount, tp] : rows) {
    Map::Ordeal_RemediesInfo::Info info;
    info.PlayCount = playCount;
    info.TP = tp;
    asset->Infos.push_back(info);
  }
  return asset;
}

// The price is that of the row with the highest PlayCount strictly below the challenge count, or
// -1 if there is none. With rows (3, 500) and (6, 300), a count of 3 gives -1, counts 4 to 6 give
// 500, and 7 or more gives 300.
TEST(OrdealID, SkipPriceForEachChallengeCount) {
  struct Case {
    std::vector<std::pair<int, int>> rows;  // (PlayCount, TP) in asset order
    std::vector<std::pair<int, int>> prices;  // (count, price)
  };
  // The first two tables hold the same rows in opposite order and must give the same prices. The
  // third shows that a price of 0 is a real result, distinct from -1, and that a PlayCount of 0
  // still needs a count of at least 1.
  for (const Case& c : std::vector<Case>{
           {{{3, 500}, {6, 300}}, {{0, -1}, {3, -1}, {4, 500}, {6, 500}, {7, 300}, {50, 300}}},
           {{{6, 300}, {3, 500}}, {{0, -1}, {3, -1}, {4, 500}, {6, 500}, {7, 300}, {50, 300}}},
           {{{0, 300}, {3, 100}, {5, 0}}, {{0, -1}, {1, 300}, {3, 300}, {4, 100}, {5, 100}, {6, 0}}},
           {{{3, 100}, {3, 200}}, {{3, -1}, {4, 200}}},  // equal keys: the later row wins
           {{}, {{0, -1}, {10, -1}}},
       }) {
    ScopedTable<OrdealID> table([&](int n, ID::OrdealRecord& row) {
      if (n == 52) row.RemediesInfo = Remedies(c.rows);
    });
    for (auto [count, price] : c.prices)
      EXPECT_EQ(OrdealID::Main01_Song03.GetRemediesTP(count), price) << "count " << count;
  }
}

TEST(OrdealID, WithoutAPriceTableThereIsNoSkip) {
  // A negative index is the invalid row, the only one given a price table here. Defined ordeals
  // have none, so they answer -1 and log a warning with their name, while Invalid finds the row
  // (0, 999) and returns 999 for a count of 5.
  ScopedTable<OrdealID> table([](int n, ID::OrdealRecord& row) {
    if (n < 0) row.RemediesInfo = Remedies({{0, 999}});
  });
  engine::LogCapture log;
  EXPECT_EQ(OrdealID::Main01_Song01.GetRemediesTP(5), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Main01_Song01"));
  EXPECT_EQ(OrdealID::Invalid.GetRemediesTP(5), 999) << "an undefined ordeal reads the invalid row";
}

// Member order matters here: installed holds a pointer to store, so store is declared first and
// destroyed last. The reward table is also in place for the whole test, and tests edit its rows
// directly by ID value.
class GrantReward : public ::testing::Test {
 protected:
  ScopedTable<RewardID> rewards;
  FakeStatusStore store;
  ScopedStatusStore installed{&store};
  void SetUp() override { store.FillAll(); }
};

// Each part of a grant is skipped when its target is Invalid or its list is empty. Reward 60 and
// the invalid row both have only defaults, so nothing is unlocked and no item file is written.
TEST_F(GrantReward, ARowOfDefaultsGrantsNothing) {
  RewardID::OnAchived(RewardID(60));
  RewardID::OnAchived(RewardID::Invalid);
  EXPECT_TRUE(store.unlock.calls.empty());
  EXPECT_TRUE(store.itemSaves.empty());
}

TEST_F(GrantReward, WorldSongCharacterThenItemsWithoutWritingTheUnlocks) {
  ID::RewardRecord& row = rewards[120];
  // The kind does not limit what is granted: although the row says Difficulty, its map, character
  // and items are handed out as well.
  row.RewardTypeID = ID::RewardTypeID::Difficulty;
  row.MapID = ID::MapID(3);
  row.SongID = ID::SongID(100);
  row.DifficultIDs = {ID::DifficultID::Hard, ID::DifficultID::Awake};
  row.ActorID = ID::ActorID(7);
  ItemCount a, skipped, b;
  a.ItemID = ID::ItemID::Exp_01;
  a.Count = 2;
  skipped.Count = 9;  // an invalid item is passed over
  b.ItemID = ID::ItemID::Exp_01;
  b.Count = 5;
  row.ItemDatas = {a, skipped, b};

  RewardID::OnAchived(RewardID::Main02_Actor01);
  // The song is unlocked once for each difficulty, in row order, with Hard as 2 and Awake as 3.
  // The map comes before it and the character after it.
  EXPECT_EQ(store.unlock.calls, (std::vector<std::string>{"map 3", "song 100 [2]", "song 100 [3]", "actor 7"}));
  // Both entries for Exp_01 add to the same record, 2 + 5 = 7, in two separate writes. The 9 of
  // the entry without an item is not added anywhere.
  EXPECT_EQ(store.items[0].Count, 7);
  EXPECT_EQ(store.items[0].Writes, 2);
  EXPECT_EQ(store.itemSaves, (std::vector<int>{0, 0})) << "the item's file is written after each entry";
  // The unlocks are changed in memory only. Item counts are saved during the grant, but writing
  // the unlock data is left to the caller.
  EXPECT_TRUE(store.unlock.saves.empty());
}

// The song is unlocked by going through its difficulties, so an empty list means no call at all,
// even with a valid SongID.
TEST_F(GrantReward, ASongWithoutDifficultiesUnlocksNothingOfIt) {
  rewards[50].SongID = ID::SongID(100);
  RewardID::OnAchived(RewardID::Main01_Song01);
  EXPECT_TRUE(store.unlock.calls.empty());
}

TEST_F(GrantReward, WithoutTheSaveDataTheLossIsLogged) {
  rewards[80].MapID = ID::MapID(2);
  ItemCount item;
  item.ItemID = ID::ItemID::Exp_02;
  item.Count = 1;
  rewards[80].ItemDatas = {item};
  // A null store takes the place of the fixture's until the end of the test. The row has two
  // things to grant, a map and an item, and two errors are expected. The fixture's own store must
  // stay untouched.
  ScopedStatusStore none(nullptr);
  engine::LogCapture log;
  RewardID::OnAchived(RewardID::Main01_Exp_01);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(store.unlock.calls.empty());
  EXPECT_EQ(store.items[1].Count, 0);
}

}  // namespace
